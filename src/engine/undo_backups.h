// The one undo of an installation's backups, for roll-back and the
// uninstaller alike: replaced files are put back from their numbered backup
// folder, and the backups of replaced system files are removed.
#pragma once

#include <string>
#include <vector>

#include "core/run.h"

namespace zeb {

// What the undo could not do at once.
struct BackupUndo {
  // A file could not be put back, not even at the next restart.
  bool failed = false;
  // Files in use: put back at the next restart.
  std::vector<std::string> backAtRestart;
};

// Where roll-back and the uninstaller part ways.
struct OverwriteUndoRules {
  // Nothing is undone when the index cannot be made writable (it is gone):
  // roll-back's rule.
  bool needWritableIndex = false;
  // "OverwriteFileBackups" itself is cleared and removed only with the
  // numbered folder 1, the one that came with it (roll-back); otherwise
  // whenever it is left empty.
  bool parentOnlyWithFolderOne = false;
};

// Puts every file of the index of the program folder's overwrite backup
// `number` back. A backup already gone (put back at an earlier restart) is
// passed over. A file that cannot be put back now (it is in use) is put back
// at the next restart. While a backup stays, so do the index and the folder,
// so the replaced file is not lost; when all are back, the index and the
// folders go. Never raises.
BackupUndo RestoreOverwrittenFiles(Run& run, const std::string& programFolder, int number,
                                   const OverwriteUndoRules& rules);

// Which system-file backups go: the numbered folders from `last` down to
// `first`, with or without the backups in them, and "SystemFileBackups"
// when it is left empty.
struct SystemBackupRemoval {
  int first = 1;
  int last = 0;
  // The backups are deleted (the uninstaller, which leaves the replaced
  // system files in place); otherwise a folder holding one stays (roll-back).
  bool deleteBackups = true;
  bool removeParent = true;
};

// Removes the system-file backup folders of the program folder; nothing
// when `last` is below 1. Never raises.
void RemoveSystemFileBackups(Run& run, const std::string& programFolder,
                             const SystemBackupRemoval& removal);

}  // namespace zeb
