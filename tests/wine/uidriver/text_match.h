// How a caption or control text given on the command line is matched: the
// text exactly, or with a leading '~' a case-insensitive substring.
#pragma once

#include <string>
#include <string_view>

namespace uidriver {

struct TextPattern {
  std::wstring text;
  bool substring = false;
};

TextPattern ParseTextPattern(std::wstring_view argument);
bool Matches(const TextPattern& pattern, std::wstring_view text);

// A control's text as the user reads it: "&Next >" is "Next >", "&&" is "&".
std::wstring WithoutMnemonic(std::wstring_view text);

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

}  // namespace uidriver
