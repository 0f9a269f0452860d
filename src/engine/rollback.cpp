// Undoing a failed or cancelled installation, in this order: system-file
// backup folders, copied files (last first), created folders (deepest
// first), overwritten files put back from their backups, the run's
// temporary files, a program folder the interface made, the restore point.
// Every step ignores errors; what cannot be undone stays.
#include "engine/rollback.h"

#include "base/text_rules.h"
#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "core/run_time_error.h"
#include "engine/backup_store.h"
#include "engine/file_copy.h"
#include "engine/overwrite_backup.h"

namespace zeb {
namespace {

constexpr std::uint32_t kNormal = platform::attributes::Normal;

void RemoveFolderQuietly(Run& run, const std::string& folder) {
  SetAttributes(run, folder, kNormal);
  (void)run.machine.files().RemoveFolder(folder);
}

void DeleteFileQuietly(Run& run, const std::string& path) {
  SetAttributes(run, path, kNormal);
  (void)run.machine.files().DeleteFile(path);
}

void RemoveSystemBackupFolders(Run& run) {
  const std::string& program = run.install.ProgramPath;
  RemoveFolderQuietly(run, SystemBackupFolder(program, run.state.SystemBackupFolderNumber));
  if (run.state.SystemBackupCount == 1) RemoveFolderQuietly(run, SystemBackupsFolder(program));
}

// Splits the index's lines; the last one may lack its CR LF.
std::vector<std::string> IndexLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Puts every backed-up file back. A backup whose file could not be put back
// is kept, with the index, so the replaced file is not lost.
void RestoreOverwrittenFiles(Run& run) {
  RunState& state = run.state;
  platform::FileSystem& files = run.machine.files();
  const std::string folder = OverwriteBackupFolder(run);
  if (state.OverwriteFolderNumber <= 0 || !FolderExists(run, folder)) {
    // A backup folder made just before its numbered folder failed is empty.
    if (state.OverwriteCount > 0) RemoveFolderQuietly(run, OverwriteBackupsFolder(run));
    return;
  }
  const std::string index = OverwriteIndexPath(run);
  CloseOverwriteIndex(run);
  if (!files.SetAttributes(index, kNormal)) return;
  SetAttributes(run, folder, kNormal);
  if (state.OverwriteFolderNumber == 1) SetAttributes(run, OverwriteBackupsFolder(run), kNormal);

  bool allRestored = true;
  platform::Result<std::string> text = files.ReadFile(index);
  if (text) {
    for (const std::string& ansiLine : IndexLines(*text)) {
      std::string line = run.machine.locale().AnsiToUtf8(ansiLine);
      std::size_t to = text::FindIgnoringCase(line, "<TO>");
      if (to == std::string::npos) continue;
      const std::string backup = folder + "\\" + line.substr(0, to);
      try {
        CopyOneFile(run, backup, line.substr(to + 4));
        (void)files.DeleteFile(backup);
      } catch (const RunTimeError&) {
        allRestored = false;
      }
    }
  }
  if (!allRestored) return;
  (void)files.DeleteFile(index);
  (void)files.RemoveFolder(folder);
  if (state.OverwriteFolderNumber == 1) (void)files.RemoveFolder(OverwriteBackupsFolder(run));
}

void DeleteTemporaryFiles(Run& run) {
  platform::FileSystem& files = run.machine.files();
  for (const char* name : {"\\ZEBTEMP.GIF", "\\ZEBAnimSupport.EXE", "\\ROZOZ.EXE"}) {
    (void)files.DeleteFile(run.state.TempFolder + name);
  }
  if (!run.state.UninstallerTempCopy.empty()) (void)files.DeleteFile(run.state.UninstallerTempCopy);
}

void RemoveMadeProgramFolder(Run& run) {
  const std::string& folder = run.install.ProgramPath;
  if (!run.install.ProgramPathMade || folder.empty()) return;
  platform::FileSystem& files = run.machine.files();
  if (auto entries = files.FindFiles(folder + "\\*.*")) {
    for (const platform::DirectoryEntry& entry : *entries) {
      if ((entry.attributes & platform::attributes::Directory) == 0) {
        (void)files.DeleteFile(folder + "\\" + entry.name);
      }
    }
  }
  (void)files.RemoveFolder(folder);
}

}  // namespace

void RollBack(Run& run) {
  RunState& state = run.state;
  RemoveSystemBackupFolders(run);
  for (auto file = state.InstalledFiles.rbegin(); file != state.InstalledFiles.rend(); ++file) {
    DeleteFileQuietly(run, *file);
  }
  // The uninstaller is not an installed file; one this run put in place
  // would be left behind without an installation to remove.
  if (state.UninstallerCopiedByRun) DeleteFileQuietly(run, state.UninstallerTarget);
  SortCreatedFolders(state);
  for (auto folder = state.CreatedFolders.rbegin(); folder != state.CreatedFolders.rend(); ++folder) {
    RemoveFolderQuietly(run, *folder);
  }
  RestoreOverwrittenFiles(run);
  DeleteTemporaryFiles(run);
  RemoveMadeProgramFolder(run);
  if (!state.NoSystemRestore && state.RestorePointSequence != 0) {
    (void)run.machine.restorePoints().RemoveRestorePoint(state.RestorePointSequence);
  }
}

}  // namespace zeb
