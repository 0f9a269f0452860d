#include "definition/system_folders.h"

#include "base/text_rules.h"

namespace zeb {
namespace {

constexpr int kWindowsFolderId = 0x24;
constexpr int kSystemFolderId = 0x25;

std::string CutAtNul(std::string text, std::size_t limit) {
  text = text.substr(0, text.find('\0'));
  return text::LeftCharacters(text, limit);
}

void DropTrailingBackslash(std::string& folder) {
  if (folder.ends_with('\\')) folder.pop_back();
}

}  // namespace

std::string GetSpecialFolder(Run& run, int identifier, FolderOwner) {
  auto folder = run.machine.shell().GetSpecialFolder(identifier);
  return folder ? CutAtNul(*folder, 260) : std::string();
}

void ResolveSystemFolders(Run& run, FolderOwner owner) {
  RunState& state = run.state;
  platform::FileSystem& files = run.machine.files();
  state.TempFolder.clear();
  state.WindowsFolder.clear();
  state.SystemFolder.clear();
  state.SystemWow64Folder.clear();
  if (state.Is64BitWindows) {
    state.SystemWow64Folder = files.SystemWow64Folder().value_or("");
    DropTrailingBackslash(state.SystemWow64Folder);
  }

  auto temp = files.TempFolder();
  state.TempFolder = temp ? CutAtNul(*temp, 260) : std::string();
  state.WindowsFolder = GetSpecialFolder(run, kWindowsFolderId, owner);
  state.SystemFolder = GetSpecialFolder(run, kSystemFolderId, owner);
  if (!temp || text::TrimBlanks(state.WindowsFolder).empty() ||
      text::TrimBlanks(state.SystemFolder).empty()) {
    state.WindowsFolder = CutAtNul(files.WindowsFolder().value_or(""), 256);
    state.SystemFolder = CutAtNul(files.SystemFolder().value_or(""), 256);
  }

  if (text::TrimBlanks(state.WindowsFolder).empty()) state.WindowsFolder = "C:\\WINDOWS";
  if (text::TrimBlanks(state.SystemFolder).empty()) state.SystemFolder = "C:\\WINDOWS\\SYSTEM";
  if (text::TrimBlanks(state.TempFolder).empty()) state.TempFolder = "C:\\WINDOWS\\TEMP";
  DropTrailingBackslash(state.TempFolder);
  DropTrailingBackslash(state.WindowsFolder);
  DropTrailingBackslash(state.SystemFolder);
}

}  // namespace zeb
