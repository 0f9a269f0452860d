// Listing a folder's files and subfolders, optionally the whole tree.
#include "base/text_rules.h"
#include "engine/file_copy.h"

namespace zeb {
namespace {

struct TreeListing {
  Run& run;
  const std::string& pattern;
  FolderTreeItems what;
  bool recurse;
  bool skipBuilderFolders;
  std::vector<std::string>& items;

  bool Full() const { return items.size() >= kMaxFolderTreeItems; }

  void List(const std::string& folder) {
    auto entries = run.machine.files().FindFiles(folder + "\\*.*");
    if (!entries) return;
    for (const platform::DirectoryEntry& entry : *entries) {
      if (Full()) return;
      std::string path = folder + "\\" + entry.name;
      if ((entry.attributes & platform::attributes::Directory) != 0) {
        if (what != FolderTreeItems::Files) items.push_back(path);
        if (recurse && !(skipBuilderFolders && IsBuilderFolder(path))) List(path);
      } else if (what != FolderTreeItems::Folders && FolderTreeNameMatches(entry.name, pattern)) {
        items.push_back(path);
      }
    }
  }

  static bool IsBuilderFolder(const std::string& path) {
    return text::ContainsIgnoringCase(path, "_$BACKUPS$_") ||
           text::ContainsIgnoringCase(path, "DISTRIBUTIONS");
  }
};

}  // namespace

bool FolderTreeNameMatches(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*") return true;
  std::size_t star = pattern.find("*.");
  if (star == std::string::npos) return text::EqualsIgnoringCase(name, pattern);
  const std::string prefix = text::UpperCase(pattern.substr(0, star));
  const std::string extension = text::UpperCase(pattern.substr(star + 2));
  const std::string upperName = text::UpperCase(name);
  if (extension == "*") return upperName.find(prefix) != std::string::npos;
  std::size_t dot = upperName.find("." + extension);
  if (dot == std::string::npos) return false;
  return prefix.empty() || upperName.substr(0, dot).find(prefix) != std::string::npos;
}

void ListFolderTree(Run& run, const std::string& root, const std::string& pattern,
                    FolderTreeItems what, bool recurse, bool append,
                    std::vector<std::string>& items, bool skipBuilderFolders) {
  if (!append) items.clear();
  TreeListing listing{run, pattern, what, recurse, skipBuilderFolders, items};
  listing.List(root);
}

}  // namespace zeb
