#include "platform/redirection.h"

#include <array>
#include <cctype>

namespace zeb::platform {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// When `path` is `folder` itself or lies below it, the rest after the folder
// ("" or "\..."); otherwise npos.
std::size_t RestAfterFolder(std::string_view path, std::string_view folder) {
  while (!folder.empty() && folder.back() == '\\') folder.remove_suffix(1);
  if (folder.empty() || path.size() < folder.size()) return std::string_view::npos;
  if (!EqualsIgnoringCase(path.substr(0, folder.size()), folder)) return std::string_view::npos;
  if (path.size() > folder.size() && path[folder.size()] != '\\') return std::string_view::npos;
  return folder.size();
}

bool IsSharedSubfolder(std::string_view rest) {
  // `rest` starts with "\" or is empty.
  static constexpr std::array<std::string_view, 6> kShared = {
      "\\catroot", "\\catroot2", "\\driverstore", "\\drivers\\etc", "\\logfiles", "\\spool"};
  for (std::string_view shared : kShared) {
    if (RestAfterFolder(rest, shared) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

std::string RedirectPath(std::string_view path, const RedirectionFolders& folders) {
  std::string_view prefix;
  std::string_view body = path;
  if (body.starts_with("\\\\?\\") || body.starts_with("\\\\.\\")) {
    prefix = body.substr(0, 4);
    body.remove_prefix(4);
  }

  if (folders.hasSysnative && !folders.windows.empty()) {
    std::string sysnative = folders.windows;
    if (!sysnative.ends_with('\\')) sysnative += '\\';
    sysnative += "Sysnative";
    std::size_t at = RestAfterFolder(body, sysnative);
    if (at != std::string_view::npos) {
      std::string system = folders.system;
      while (system.ends_with('\\')) system.pop_back();
      return std::string(prefix) + system + std::string(body.substr(at));
    }
  }

  std::size_t at = RestAfterFolder(body, folders.system);
  if (at == std::string_view::npos || folders.systemWow64.empty()) return std::string(path);
  std::string_view rest = body.substr(at);
  if (IsSharedSubfolder(rest)) return std::string(path);
  std::string wow64 = folders.systemWow64;
  while (wow64.ends_with('\\')) wow64.pop_back();
  return std::string(prefix) + wow64 + std::string(rest);
}

}  // namespace zeb::platform
