// Backups of the files an installation replaces: a numbered folder below the
// program folder, "OverwriteFileBackups\n", and its index "ovindex.dat" with
// one line per backed-up file: backup name + "<TO>" + the replaced path.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// P\OverwriteFileBackups
std::string OverwriteBackupsFolder(const Run& run);
// P\OverwriteFileBackups\n for this run's OverwriteFolderNumber
std::string OverwriteBackupFolder(const Run& run);
// the index in that folder
std::string OverwriteIndexPath(const Run& run);

// Copies the existing file (its attributes already cleared) into the run's
// backup folder and appends its index line; raises the run-time error of a
// failed copy or folder creation.
void BackUpOverwrittenFile(Run& run, const std::string& path, const std::string& name);

// Closes the index when it is open; errors are ignored.
void CloseOverwriteIndex(Run& run);

}  // namespace zeb
