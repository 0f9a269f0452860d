// The installation's listed files as the uninstaller reads them: patterns,
// the System folder markers, the file view. Each file goes through the
// engine's undo of installed files (engine/undo_installed_files.h); the
// files it replaced come back through the engine's undo of its backups
// (engine/undo_backups.h).
#pragma once

#include <string>
#include <vector>

#include "core/run.h"
#include "engine/undo_installed_files.h"

namespace zeb::uninstaller {

// Deletes one file of the <UNINSTALLFILES> list: a path, a path whose name
// holds "*" or "?" (every matching file of that folder), or a path ended by
// "<64BIT>" or "<32BIT>" (that System folder on 64-bit Windows; "<64BIT>"
// is skipped on 32-bit Windows). `view64` is the file view of the
// installation itself. A file already gone is no error; a file that cannot
// be deleted now is deleted at the next restart.
void DeleteListedFile(Run& run, const std::string& line, bool view64, FileUndo& work);

// Every folder below the folder, deepest first.
std::vector<std::string> FoldersBelow(Run& run, const std::string& folder);

// Switches the file view: the 64-bit System folder (redirection off) or the
// 32-bit one. Nothing on 32-bit Windows.
void UseFileView(Run& run, bool view64);

}  // namespace zeb::uninstaller
