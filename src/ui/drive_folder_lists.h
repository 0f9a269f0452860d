// The drive list and the folder list as the classic window and the folder
// dialog fill them from the computer.
#pragma once

#include <string>
#include <vector>

#include "forms/controls.h"

namespace zeb {

class Run;

// The computer's drives; labels only for drives that always hold their
// medium (asking a floppy or CD drive would wait for it, or ask for a disk).
std::vector<toolkit::DriveList::Entry> ReadDriveEntries(Run& run);

// Shows the folder in the list: the folders from its root down to it, then
// its sub-folders in name order; the folder itself is the chosen entry.
// False, with the list unchanged, when the folder cannot be read. Setting
// the list raises its events: callers that mean no user action stay quiet.
bool FillFolderList(Run& run, toolkit::FolderList& list, const std::string& folder);


}  // namespace zeb
