#include "core/file_checks.h"

#include <string_view>

#include "core/file_attributes.h"
#include "core/run_time_error.h"

namespace zeb {
namespace {

// A listing with the default attributes finds only plain files: no folders,
// hidden or system files.
bool ListingFindsPlainFile(Run& run, const std::string& path) {
  auto entries = run.machine.files().FindFiles(path);
  if (!entries) return false;
  constexpr std::uint32_t kSkipped =
      platform::attributes::Directory | platform::attributes::Hidden | platform::attributes::System;
  for (const auto& entry : *entries) {
    if ((entry.attributes & kSkipped) == 0) return true;
  }
  return false;
}

// A full path with nothing the two lookups could read differently: no
// wildcard, no "." or ".." step, no name ending in a dot or a blank, no
// forward slash, and short enough to be listed.
bool IsPlainFullPath(const std::string& path) {
  constexpr std::size_t kListableLength = 259;
  const bool full =
      (path.size() > 3 && path[1] == ':' && path[2] == '\\') || path.starts_with("\\\\");
  if (!full || path.size() > kListableLength || path.starts_with("\\\\?\\")) return false;
  if (path.find_first_of("*?/") != std::string::npos) return false;
  std::size_t start = path.starts_with("\\\\") ? 2 : 3;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view name(path.data() + start, end - start);
    if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool FileExists(Run& run, const std::string& path) {
  if (path.empty()) return false;
  // For a plain full path the listing and the attribute lookup agree: both
  // find the name exactly when it is there, so one lookup answers.
  if (IsPlainFullPath(path))
    return run.machine.files().GetAttributes(AttributePath(run, path)).ok();
  if (ListingFindsPlainFile(run, path)) return true;
  try {
    return GetAttributes(run, path) != 0;
  } catch (const RunTimeError&) {
    return false;
  }
}

bool FolderExists(Run& run, const std::string& path) {
  std::string folder = path.ends_with('\\') ? path : path + "\\";
  try {
    return (GetAttributes(run, folder) & platform::attributes::Directory) != 0;
  } catch (const RunTimeError&) {
    return false;
  }
}

}  // namespace zeb
