#include "engine/undo_installed_files.h"

#include <algorithm>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_time_error.h"
#include "engine/file_copy.h"
#include "engine/file_removal.h"
#include "engine/replace_on_reboot.h"

namespace zeb {
namespace {

bool IsInside(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() + 1 && path[folder.size()] == '\\' &&
         text::EqualsIgnoringCase(std::string_view(path).substr(0, folder.size()), folder);
}

// Deletes (an empty target) the path at the next restart; false when that
// cannot be arranged.
bool RemoveAtRestart(Run& run, const std::string& path) {
  try {
    ReplaceOnReboot(run, run.state.facts.OsPlatform, run.state.facts.WindowsFolder, path, "");
    return true;
  } catch (const RunTimeError&) {
    return false;
  }
}

}  // namespace

void RemoveInstalledFile(Run& run, const std::string& path, FileUndo& undo) {
  if (DeleteAnyFile(run, path) || FolderExists(run, path)) return;
  if (RemoveAtRestart(run, path)) {
    undo.removedAtRestart.push_back(path);
  } else {
    undo.failed = true;
  }
}

bool RemoveCreatedFolder(Run& run, const std::string& folder, const FileUndo& undo) {
  if (RemoveFolderIfEmpty(run, folder)) return true;
  const bool holdsFileGoingLater =
      std::any_of(undo.removedAtRestart.begin(), undo.removedAtRestart.end(),
                  [&](const std::string& file) { return IsInside(file, folder); });
  // When it cannot, the folder stays; the files in it are reported already.
  if (holdsFileGoingLater) (void)RemoveAtRestart(run, folder);
  return false;
}

std::vector<std::string> RemoveCreatedFolders(Run& run, const std::vector<std::string>& folders,
                                              const FileUndo& undo) {
  // Children sort after their parents, so the reverse order is deepest first.
  std::vector<std::string> sorted = folders;
  SortCreatedFolders(sorted);
  std::vector<std::string> staying;
  for (auto folder = sorted.rbegin(); folder != sorted.rend(); ++folder) {
    if (!RemoveCreatedFolder(run, *folder, undo)) staying.push_back(*folder);
  }
  return staying;
}

}  // namespace zeb
