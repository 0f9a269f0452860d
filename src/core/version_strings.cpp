#include "core/version_strings.h"

#include <cstdio>

#include "base/text_rules.h"

namespace zeb {

std::string GetFileVersionString(Run& run, const std::string& path, const std::string& name) {
  auto info = run.machine.files().ReadVersionInfo(path);
  if (!info || info->translations.empty()) return "";
  char key[9];
  std::snprintf(key, sizeof key, "%08X", info->translations.front());
  auto value = info->QueryString(key, name);
  if (!value) return "";
  std::string text = value->substr(0, value->find('\0'));
  return text::LeftCharacters(text, 255);
}

}  // namespace zeb
