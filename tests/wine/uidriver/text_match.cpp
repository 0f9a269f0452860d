#include "text_match.h"

#include <windows.h>

namespace uidriver {

namespace {

std::wstring Upper(std::wstring_view text) {
  std::wstring upper(text);
  if (!upper.empty()) CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  return upper;
}

}  // namespace

TextPattern ParseTextPattern(std::wstring_view argument) {
  if (!argument.empty() && argument.front() == L'~') {
    return {std::wstring(argument.substr(1)), true};
  }
  return {std::wstring(argument), false};
}

bool Matches(const TextPattern& pattern, std::wstring_view text) {
  if (!pattern.substring) return text == pattern.text;
  return Upper(text).find(Upper(pattern.text)) != std::wstring::npos;
}

std::wstring WithoutMnemonic(std::wstring_view text) {
  std::wstring plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && Upper(a) == Upper(b);
}

}  // namespace uidriver
