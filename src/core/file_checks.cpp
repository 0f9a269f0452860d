#include "core/file_checks.h"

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

}  // namespace

bool FileExists(Run& run, const std::string& path) {
  bool exists = false;
  if (!path.empty()) {
    exists = ListingFindsPlainFile(run, path);
    if (!exists) {
      try {
        exists = GetAttributes(run, path) != 0;
      } catch (const RunTimeError&) {
        exists = false;
      }
    }
  }
  // A listing of a name that never exists, which lets go of the folder that
  // was listed (a removable medium can then be taken out).
  platform::FileSystem& files = run.machine.files();
  (void)files.FindFiles(files.CurrentFolder() + "\\4837483174987348g.txt");
  return exists;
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
