// Undoing a failed or cancelled installation, in this order: the registry
// changes (last first), system-file backup folders, copied files (last first), an upgrade's
// carried files put back, created folders
// (deepest first), overwritten files put back from their backups, the run's temporary folder, a
// program folder the interface made, the restore point, the other temporary files. Every step
// ignores errors; what cannot be undone stays, or goes at the next restart when it is a file in
// use.
#include "engine/rollback.h"

#include "base/text_rules.h"
#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "core/run_folder.h"
#include "engine/install_journal.h"
#include "engine/overwrite_backup.h"
#include "engine/undo_backups.h"
#include "engine/undo_installed_files.h"
#include "engine/undo_registry.h"
#include "engine/upgrade_files.h"

namespace zeb {
namespace {

constexpr std::uint32_t kNormal = platform::attributes::Normal;

void RemoveFolderQuietly(Run& run, const std::string& folder) {
  SetAttributes(run, folder, kNormal);
  (void)run.machine.files().RemoveFolder(folder);
}

// Replaced system files are not put back here, so a folder that holds the
// backup of one stays.
void RemoveSystemBackupFolders(Run& run) {
  const std::int16_t number = run.state.journal.SystemBackupFolderNumber;
  RemoveSystemFileBackups(run, run.destination.ProgramPath,
                          {.first = number,
                           .last = number,
                           .deleteBackups = false,
                           .removeParent = run.state.journal.SystemBackupCount == 1});
}

// Puts every backed-up file back; a backup that cannot be put back is kept,
// with the index, so the replaced file is not lost.
void PutOverwrittenFilesBack(Run& run) {
  RunState& state = run.state;
  if (state.journal.OverwriteFolderNumber <= 0 || !FolderExists(run, OverwriteBackupFolder(run))) {
    // A backup folder made just before its numbered folder failed is empty.
    if (state.journal.OverwriteCount > 0) RemoveFolderQuietly(run, OverwriteBackupsFolder(run));
    return;
  }
  CloseOverwriteIndex(run);
  (void)RestoreOverwrittenFiles(run, run.destination.ProgramPath,
                                state.journal.OverwriteFolderNumber,
                                {.needWritableIndex = true, .parentOnlyWithFolderOne = true});
  // A numbered folder whose index was never made holds no backup: it goes
  // like the folder of a run that overwrote nothing.
  if (!FileExists(run, OverwriteIndexPath(run))) {
    RemoveFolderQuietly(run, OverwriteBackupFolder(run));
    if (state.journal.OverwriteFolderNumber == 1) {
      RemoveFolderQuietly(run, OverwriteBackupsFolder(run));
    }
  }
}

void DeleteTemporaryFiles(Run& run) {
  platform::FileSystem& files = run.machine.files();
  for (const char* name : {"\\ZEBTEMP.GIF", "\\ZEBAnimSupport.EXE"}) {
    (void)files.DeleteFile(run.state.facts.TempFolder + name);
  }
}

void RemoveMadeProgramFolder(Run& run) {
  const std::string& folder = run.destination.ProgramPath;
  if (!run.destination.ProgramPathMade || folder.empty()) return;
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
  UndoRecordedChanges(run);
  DeleteTemporaryFiles(run);
  // Undone: nothing is left for a later run to undo.
  EndInstallJournal(run);
}

void UndoRecordedChanges(Run& run) {
  RunState& state = run.state;
  // The same undo as the uninstaller's; the Add/Remove Programs entry goes
  // with it.
  (void)UndoRegistryStatements(run, state.journal.RegistryInverses, RegistryMode64(state));
  state.journal.RegistryInverses.clear();
  RemoveSystemBackupFolders(run);
  // What goes only at the next restart is not reported.
  FileUndo undo;
  for (auto file = state.journal.InstalledFiles.rbegin();
       file != state.journal.InstalledFiles.rend(); ++file) {
    RemoveInstalledFile(run, *file, undo);
  }
  // The uninstaller is not an installed file; one this run put in place
  // would be left behind without an installation to remove.
  if (state.journal.UninstallerCopiedByRun) RemoveInstalledFile(run, state.UninstallerTarget, undo);
  // An upgrade's carried files go back where the earlier installation had
  // them, before the folders are removed.
  ReturnSavedUpgradeFiles(run);
  (void)RemoveCreatedFolders(run, state.journal.CreatedFolders, undo);
  PutOverwrittenFilesBack(run);
  RemoveRunFolder(run);
  RemoveMadeProgramFolder(run);
  // The levels above it the interface made, when nothing else went in.
  for (const std::string& level : state.journal.CreatedProgramFolders) {
    if (!text::EqualsIgnoringCase(level, run.destination.ProgramPath)) {
      (void)run.machine.files().RemoveFolder(level);
    }
  }
  if (!state.settings.miscellaneous.NoSystemRestore && state.journal.RestorePointSequence != 0) {
    (void)run.machine.restorePoints().RemoveRestorePoint(state.journal.RestorePointSequence);
  }
}

}  // namespace zeb
