// The text rules every subsystem shares, so that "upper-cased", "contains",
// "trimmed" and "the length" mean the same in every file.
//
// Texts are UTF-8. Upper-casing maps the letters of the western, Cyrillic
// and Greek alphabets and never changes a text's length in bytes, so a
// position found in the upper-cased text is the same position in the text
// as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zeb::text {

std::string UpperCase(std::string_view text);
// An ASCII letter in upper case; any other byte as it is.
constexpr char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Position of `needle` in `haystack` compared in upper case, or npos.
std::size_t FindIgnoringCase(std::string_view haystack, std::string_view needle);
bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle);
// Number of characters (not bytes).
std::size_t CharacterCount(std::string_view text);
// Removes leading and trailing blanks (space characters only; tabs stay).
std::string TrimBlanks(std::string_view text);
// The same, as a view into the text.
std::string_view TrimmedView(std::string_view text);
// Whether every byte is an ASCII character.
bool IsAsciiText(std::string_view text);
// The first `count` characters.
std::string LeftCharacters(std::string_view text, std::size_t count);

}  // namespace zeb::text
