#include "engine/undo_backups.h"

#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "core/run_time_error.h"
#include "engine/backup_store.h"
#include "engine/file_copy.h"
#include "engine/file_removal.h"
#include "engine/replace_on_reboot.h"

namespace zeb {
namespace {

constexpr std::uint32_t kNormal = platform::attributes::Normal;

// Puts one backed-up file back; false when it stays in the backup folder.
bool PutBack(Run& run, const std::string& backup, const std::string& original, BackupUndo& undo) {
  try {
    CopyOneFile(run, backup, original);
    (void)DeleteAnyFile(run, backup);
    return true;
  } catch (const RunTimeError&) {
  }
  // The original's place is still taken (in use): it comes back at the next
  // restart, and its backup stays until then.
  try {
    ReplaceOnReboot(run, run.state.facts.OsPlatform, run.state.facts.WindowsFolder, backup,
                    original);
    undo.backAtRestart.push_back(original);
  } catch (const RunTimeError&) {
    undo.failed = true;
  }
  return false;
}

}  // namespace

BackupUndo RestoreOverwrittenFiles(Run& run, const std::string& programFolder, int number,
                                   const OverwriteUndoRules& rules) {
  BackupUndo undo;
  if (number <= 0) return undo;
  const std::string folder = OverwriteBackupFolder(programFolder, number);
  if (!FolderExists(run, folder)) return undo;
  const std::string backups = OverwriteBackupsFolder(programFolder);
  const std::string index = OverwriteIndexPath(programFolder, number);
  const bool withParent = !rules.parentOnlyWithFolderOne || number == 1;
  if (rules.needWritableIndex && !run.machine.files().SetAttributes(index, kNormal)) return undo;
  SetAttributes(run, folder, kNormal);
  // Roll-back shows its own "OverwriteFileBackups" again at once, even when a
  // backup then stays in it.
  if (rules.parentOnlyWithFolderOne && withParent) SetAttributes(run, backups, kNormal);

  bool allBack = true;
  for (const OverwriteIndexEntry& entry : ReadOverwriteIndex(run, index)) {
    const std::string backup = folder + "\\" + entry.backupName;
    if (!run.machine.files().GetAttributes(backup)) continue;
    if (!PutBack(run, backup, entry.original, undo)) allBack = false;
  }
  if (!allBack) return undo;
  (void)DeleteAnyFile(run, index);
  (void)RemoveFolderIfEmpty(run, folder);
  if (withParent) {
    SetAttributes(run, backups, kNormal);
    (void)RemoveFolderIfEmpty(run, backups);
  }
  return undo;
}

void RemoveSystemFileBackups(Run& run, const std::string& programFolder,
                             const SystemBackupRemoval& removal) {
  if (removal.last <= 0) return;
  for (int n = removal.last; n >= removal.first; --n) {
    const std::string folder = SystemBackupFolder(programFolder, n);
    if (!FolderExists(run, folder)) continue;
    if (removal.deleteBackups) {
      for (const std::string& file : FilesBelow(run, folder)) (void)DeleteAnyFile(run, file);
    }
    SetAttributes(run, folder, kNormal);
    (void)RemoveFolderIfEmpty(run, folder);
  }
  if (!removal.removeParent) return;
  const std::string backups = SystemBackupsFolder(programFolder);
  SetAttributes(run, backups, kNormal);
  (void)RemoveFolderIfEmpty(run, backups);
}

}  // namespace zeb
