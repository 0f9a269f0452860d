// Backups of the files an installation replaces: a numbered backup folder
// below the program folder and its index (engine/backup_store.h), one line
// per backed-up file.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// The backup folders of the run's program folder, and the numbered folder
// and index of this run's OverwriteFolderNumber.
std::string OverwriteBackupsFolder(const Run& run);
std::string OverwriteBackupFolder(const Run& run);
std::string OverwriteIndexPath(const Run& run);

// Copies the existing file (its attributes already cleared) into the run's
// backup folder and appends its index line; raises the run-time error of a
// failed copy or folder creation.
void BackUpOverwrittenFile(Run& run, const std::string& path, const std::string& name);

// Closes the index when it is open; errors are ignored.
void CloseOverwriteIndex(Run& run);

}  // namespace zeb
