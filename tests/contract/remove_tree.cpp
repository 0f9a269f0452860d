#include "remove_tree.h"

namespace zeb::contract {

void RemoveTree(platform::FileSystem& files, const std::string& folder) {
  const std::string prefix = folder.ends_with('\\') ? folder : folder + '\\';
  auto entries = files.FindFiles(prefix + '*');
  if (!entries) return;
  for (const platform::DirectoryEntry& entry : *entries) {
    const std::string path = prefix + entry.name;
    if ((entry.attributes & platform::attributes::Directory) != 0) {
      RemoveTree(files, path);
    } else {
      static_cast<void>(files.SetAttributes(path, platform::attributes::Normal));
      static_cast<void>(files.DeleteFile(path));
    }
  }
  static_cast<void>(files.RemoveFolder(folder));
}

}  // namespace zeb::contract
