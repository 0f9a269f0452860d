// Removing the installation's listed files and folders. The files it
// replaced come back through the engine's undo of its backups
// (engine/undo_backups.h).
#pragma once

#include <string>
#include <vector>

#include "core/run.h"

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

// Every folder below the folder, deepest first.
std::vector<std::string> FoldersBelow(Run& run, const std::string& folder);

// Switches the file view: the 64-bit System folder (redirection off) or the
// 32-bit one. Nothing on 32-bit Windows.
void UseFileView(Run& run, bool view64);

}  // namespace zeb::uninstaller
