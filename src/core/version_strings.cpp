#include "core/version_strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/text_rules.h"

namespace zeb {

std::string GetFileVersionString(Run& run, const std::string& path, const std::string& name) {
  auto info = run.machine.files().ReadVersionInfo(path);
  if (!info || info->translations.empty()) return "";
  // Eight hexadecimal digits, upper case, zero-padded on the left.
  std::string key(8, '0');
  char digits[8];
  auto written = std::to_chars(digits, digits + sizeof digits, info->translations.front(), 16);
  std::copy(digits, written.ptr, key.end() - (written.ptr - digits));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto value = info->QueryString(key, name);
  if (!value) return "";
  std::string text = value->substr(0, value->find('\0'));
  return text::LeftCharacters(text, 255);
}

}  // namespace zeb
