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
  state.facts.TempFolder.clear();
  state.facts.WindowsFolder.clear();
  state.facts.SystemFolder.clear();
  state.facts.SystemWow64Folder.clear();
  if (state.facts.Is64BitWindows) {
    state.facts.SystemWow64Folder = files.SystemWow64Folder().value_or("");
    DropTrailingBackslash(state.facts.SystemWow64Folder);
  }

  auto temp = files.TempFolder();
  state.facts.TempFolder = temp ? CutAtNul(*temp, 260) : std::string();
  state.facts.WindowsFolder = GetSpecialFolder(run, kWindowsFolderId, owner);
  state.facts.SystemFolder = GetSpecialFolder(run, kSystemFolderId, owner);
  if (!temp || text::TrimBlanks(state.facts.WindowsFolder).empty() ||
      text::TrimBlanks(state.facts.SystemFolder).empty()) {
    state.facts.WindowsFolder = CutAtNul(files.WindowsFolder().value_or(""), 256);
    state.facts.SystemFolder = CutAtNul(files.SystemFolder().value_or(""), 256);
  }

  if (text::TrimBlanks(state.facts.WindowsFolder).empty())
    state.facts.WindowsFolder = "C:\\WINDOWS";
  if (text::TrimBlanks(state.facts.SystemFolder).empty())
    state.facts.SystemFolder = "C:\\WINDOWS\\SYSTEM";
  if (text::TrimBlanks(state.facts.TempFolder).empty())
    state.facts.TempFolder = "C:\\WINDOWS\\TEMP";
  DropTrailingBackslash(state.facts.TempFolder);
  DropTrailingBackslash(state.facts.WindowsFolder);
  DropTrailingBackslash(state.facts.SystemFolder);
}

}  // namespace zeb
