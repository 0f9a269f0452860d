// Whether the user can create folders and files in a folder.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// Creates the sub-folder "1928283Test" in the folder, writes the file
// "kdjkfjpop.dat" (one line "H") beside it, deletes the file and removes the
// sub-folder: true when all four succeed. On a failure whatever was created
// stays behind.
bool FolderIsWritable(Run& run, const std::string& folder);

}  // namespace zeb
