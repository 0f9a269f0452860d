// The Program Files folder an installation goes to, 32-bit or 64-bit.
#pragma once

#include "core/run.h"

namespace zeb {

// Fills ProgramFilesFolder and CommonFilesFolder: the shell's answer, else
// the registry's ProgramFilesDir; for a 64-bit installation on 64-bit
// Windows the native folders (read in the 64-bit view of the registry, or
// found by cutting " (x86)" off the 32-bit one). Also selects the
// installation's registry view. Errors are ignored.
void DetectProgramFiles(Run& run);

}  // namespace zeb
