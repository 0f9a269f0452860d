#include "engine/file_removal.h"

#include "core/file_attributes.h"
#include "core/file_checks.h"

namespace zeb {
namespace {

constexpr std::uint32_t kNormal = platform::attributes::Normal;
constexpr std::uint32_t kDirectory = platform::attributes::Directory;

}  // namespace

bool DeleteAnyFile(Run& run, const std::string& path) {
  platform::FileSystem& files = run.machine.files();
  const std::string attributePath = AttributePath(run, path);
  platform::Result<std::uint32_t> attributes = files.GetAttributes(attributePath);
  if (!attributes) return true;  // already gone
  if ((*attributes & kDirectory) != 0) return false;
  if (*attributes != kNormal) (void)files.SetAttributes(attributePath, kNormal);
  if (files.DeleteFile(path)) return true;
  if (!files.GetAttributes(attributePath)) return true;
  (void)files.SetAttributes(attributePath, *attributes);
  return false;
}

bool RemoveFolderIfEmpty(Run& run, const std::string& folder) {
  if (!FolderExists(run, folder)) return true;
  platform::FileSystem& files = run.machine.files();
  const std::string attributePath = AttributePath(run, folder);
  platform::Result<std::uint32_t> attributes = files.GetAttributes(attributePath);
  if (files.RemoveFolder(folder)) return true;
  // A read-only folder is refused whether it is empty or not.
  if (attributes && (*attributes & ~kDirectory) != 0) {
    (void)files.SetAttributes(attributePath, kNormal);
    if (files.RemoveFolder(folder)) return true;
    (void)files.SetAttributes(attributePath, *attributes);
  }
  return !FolderExists(run, folder);
}

std::vector<std::string> FilesBelow(Run& run, const std::string& folder) {
  std::vector<std::string> found;
  auto entries = run.machine.files().FindFiles(folder + "\\*.*");
  if (!entries) return found;
  for (const platform::DirectoryEntry& entry : *entries) {
    const std::string path = folder + "\\" + entry.name;
    if ((entry.attributes & kDirectory) != 0) {
      std::vector<std::string> below = FilesBelow(run, path);
      found.insert(found.end(), below.begin(), below.end());
    } else {
      found.push_back(path);
    }
  }
  return found;
}

}  // namespace zeb
