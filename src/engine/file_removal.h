// Removing files and folders whatever their attributes, for the undo of an
// installation.
#pragma once

#include <string>
#include <vector>

#include "core/run.h"

namespace zeb {

// Deletes a file whatever its attributes; false when it is still there.
bool DeleteAnyFile(Run& run, const std::string& path);

// Removes the folder when it is empty; true when it is gone afterwards.
bool RemoveFolderIfEmpty(Run& run, const std::string& folder);

// Every file below the folder (its sub-folders too), full paths.
std::vector<std::string> FilesBelow(Run& run, const std::string& folder);

}  // namespace zeb
