#include "core/version_strings.h"

#include <cstdint>

#include "base/text_rules.h"

namespace zeb {

std::string GetFileVersionString(Run& run, const std::string& path, const std::string& name) {
  auto info = run.machine.files().ReadVersionInfo(path);
  if (!info || info->translations.empty()) return "";
  // Eight hexadecimal digits, upper case, zero-padded on the left.
  const std::uint32_t translation = info->translations.front();
  std::string key;
  for (int shift = 28; shift >= 0; shift -= 4)
    key += "0123456789ABCDEF"[(translation >> shift) & 0xF];
  auto value = info->QueryString(key, name);
  if (!value) return "";
  std::string text = value->substr(0, value->find('\0'));
  return text::LeftCharacters(text, 255);
}

}  // namespace zeb
