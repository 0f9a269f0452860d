#include "ui/drive_folder_lists.h"

#include <algorithm>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/run.h"
#include "platform/files.h"

namespace zeb {
namespace {

// "c:\Apps\Tools" gives "c:\", "c:\Apps", "c:\Apps\Tools".
std::vector<std::string> FoldersDownTo(const std::string& folder) {
  std::vector<std::string> chain{folder.substr(0, std::min<std::size_t>(3, folder.size()))};
  for (std::size_t at = folder.find('\\', 3);; at = folder.find('\\', at + 1)) {
    std::string part = folder.substr(0, at);
    if (part.size() > 3) chain.push_back(part);
    if (at == std::string::npos) break;
  }
  return chain;
}

}  // namespace

std::vector<toolkit::DriveList::Entry> ReadDriveEntries(Run& run) {
  platform::FileSystem& files = run.machine.files();
  std::vector<toolkit::DriveList::Entry> entries;
  for (char letter : files.LogicalDrives()) {
    toolkit::DriveList::Entry entry;
    entry.letter = static_cast<char>(letter - 'A' + 'a');
    platform::DriveType type = files.GetDriveType(text::DriveRoot(letter));
    if (type == platform::DriveType::Fixed || type == platform::DriveType::Remote ||
        type == platform::DriveType::RamDisk) {
      platform::Result<platform::VolumeInformation> volume = files.GetVolumeInformation(text::DriveRoot(letter));
      if (volume) entry.label = volume->label;
    }
    entries.push_back(entry);
  }
  return entries;
}

bool FillFolderList(Run& run, toolkit::FolderList& list, const std::string& folder) {
  if (folder.empty()) return false;
  platform::Result<std::vector<platform::DirectoryEntry>> listing =
      run.machine.files().FindFiles(text::ChildPath(folder, "*"));
  if (!listing) return false;
  std::vector<toolkit::FolderList::Entry> entries;
  std::vector<std::string> chain = FoldersDownTo(folder);
  for (std::size_t level = 0; level < chain.size(); ++level) {
    entries.push_back({chain[level], static_cast<int>(level)});
  }
  std::vector<std::string> children;
  for (const platform::DirectoryEntry& entry : *listing) {
    if ((entry.attributes & platform::attributes::Directory) == 0 || entry.name == "." ||
        entry.name == "..") {
      continue;
    }
    children.push_back(entry.name);
  }
  std::sort(children.begin(), children.end(), [](const std::string& a, const std::string& b) {
    return text::UpperCase(a) < text::UpperCase(b);
  });
  int childLevel = static_cast<int>(chain.size());
  for (const std::string& name : children)
    entries.push_back({text::ChildPath(folder, name), childLevel});
  list.SetEntries(std::move(entries));
  list.path = folder;
  list.listIndex = static_cast<int>(chain.size()) - 1;
  return true;
}

}  // namespace zeb
