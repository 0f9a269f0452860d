// The one undo of the files an installation copied and the folders it
// created, for roll-back and the uninstaller alike.
#pragma once

#include <string>
#include <vector>

#include "core/run.h"

namespace zeb {

// What the undo of files and folders could not do at once.
struct FileUndo {
  // A file could not be removed, not even at the next restart.
  bool failed = false;
  // Files in use: removed at the next restart.
  std::vector<std::string> removedAtRestart;
};

// Removes an installed file whatever its attributes. A file already gone,
// or a folder, is passed over; a file that cannot go now (it is in use) is
// removed at the next restart and listed in `undo`. Never raises.
void RemoveInstalledFile(Run& run, const std::string& path, FileUndo& undo);

// Removes a created folder when it is empty, whatever its attributes; a
// folder that stays keeps them. One that still holds a file of `undo` going
// at the next restart goes after it then. True when the folder is gone now.
// Never raises.
bool RemoveCreatedFolder(Run& run, const std::string& folder, const FileUndo& undo);

// Removes the created folders deepest first, each after every folder below
// it whatever the order of the list; returns those that stay, in the order
// they were tried.
std::vector<std::string> RemoveCreatedFolders(Run& run, const std::vector<std::string>& folders,
                                              const FileUndo& undo);

}  // namespace zeb
