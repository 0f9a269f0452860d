// Whether files and folders exist, as every part of the system asks it.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// True when a listing of the path finds a plain file, or the path has any
// attribute other than "normal" (so hidden files and folders count too).
// Never raises an error.
bool FileExists(Run& run, const std::string& path);

// True when the path, with a trailing backslash, has the folder attribute.
bool FolderExists(Run& run, const std::string& path);

}  // namespace zeb
