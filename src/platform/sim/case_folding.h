// Names as Windows compares them: file, folder, registry key and value and
// environment variable names are equal without regard to case, while the
// case they were written in is kept.
//
// Upper-casing covers ASCII, the Latin-1 letters, Greek and Cyrillic, which
// is what the languages of the simulated computers need. Invalid UTF-8
// bytes are kept as they are.
#pragma once

#include <string>
#include <string_view>

namespace zeb::sim {

// The text with every letter in upper case.
std::string FoldCase(std::string_view text);

// Equal without regard to case.
bool SameName(std::string_view a, std::string_view b);

// Ordering without regard to case, for maps keyed by names.
struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// UTF-8 to code points and back. An invalid byte becomes one code point of
// its own value, so that decoding never fails.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace zeb::sim
