// Replacing (or deleting) a file at the next restart of Windows.
#pragma once

#include <cstdint>
#include <string>

#include "core/run.h"

namespace zeb {

// Moves source onto target at the next restart (an empty target deletes the
// source then): on the NT platform through the system's delayed move, on
// Windows 95, 98 and ME through the [Rename] section of the Windows
// folder's "WinInit.ini". Both paths are given in their short forms.
// Raises a RunTimeError when the replacement cannot be scheduled.
void ReplaceOnReboot(Run& run, std::int32_t platformId, const std::string& windowsFolder,
                     const std::string& source, const std::string& target);

}  // namespace zeb
