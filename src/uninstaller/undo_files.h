// Removing the installation's files and folders and putting back what it
// replaced.
#pragma once

#include <string>
#include <vector>

#include "core/run.h"
#include "engine/file_removal.h"

namespace zeb::uninstaller {

// What the file work has found so far.
struct FileWork {
  bool failed = false;                       // something could not be undone
  std::vector<std::string> removedAtRestart;  // files in use, scheduled for the next restart
};

// Deletes one file of the <UNINSTALLFILES> list: a path, a path whose name
// holds "*" or "?" (every matching file of that folder), or a path ended by
// "<64BIT>" or "<32BIT>" (that System folder on 64-bit Windows; "<64BIT>"
// is skipped on 32-bit Windows). `view64` is the file view of the
// installation itself. A file already gone is no error; a file that cannot
// be deleted now is scheduled for deletion at the next restart.
void DeleteListedFile(Run& run, const std::string& line, bool view64, FileWork& work);

// Puts back the files the installation overwrote, from the program folder's
// overwrite backup `number`, then removes the backups, the index and the
// folders; files in use come back at the next restart.
void RestoreOverwrittenFiles(Run& run, const std::string& programFolder, int number,
                             FileWork& work);

// The shared system files the installation replaced stay in place (other
// programs may depend on the newer versions); their backups (folders 1 to
// number) are deleted with the folder.
void RemoveSystemFileBackups(Run& run, const std::string& programFolder, int number);

// Every folder below the folder, deepest first.
std::vector<std::string> FoldersBelow(Run& run, const std::string& folder);

// Switches the file view: the 64-bit System folder (redirection off) or the
// 32-bit one. Nothing on 32-bit Windows.
void UseFileView(Run& run, bool view64);

}  // namespace zeb::uninstaller
