// How a script's names and texts are compared with what a window shows:
// without regard to the case of ASCII letters.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zeb::toolkit::headless {

inline bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

inline bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter) != text.end();
}

}  // namespace zeb::toolkit::headless
