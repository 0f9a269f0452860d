#include "core/run_folder.h"

namespace zeb {

const std::string& RunFolder(Run& run) {
  RunState& state = run.state;
  if (state.RunFolder.empty() && !state.facts.TempFolder.empty()) {
    const bool administrator = state.facts.OsPlatform == 2 && state.facts.IsAdmin;
    platform::Result<std::string> made =
        run.machine.files().CreatePrivateFolder(state.facts.TempFolder, administrator);
    if (made) state.RunFolder = *made;
  }
  return state.RunFolder;
}

void RemoveRunFolder(Run& run) {
  RunState& state = run.state;
  if (state.RunFolder.empty()) return;
  platform::FileSystem& files = run.machine.files();
  if (auto entries = files.FindFiles(state.RunFolder + "\\*.*")) {
    for (const platform::DirectoryEntry& entry : *entries) {
      if (entry.name == "." || entry.name == "..") continue;
      const std::string path = state.RunFolder + "\\" + entry.name;
      (void)files.SetAttributes(path, platform::attributes::Normal);
      (void)files.DeleteFile(path);
    }
  }
  (void)files.RemoveFolder(state.RunFolder);
  state.RunFolder.clear();
}

}  // namespace zeb
