// The registration, after a restart, of system files that were in use
// during the installation.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb::uninstaller {

inline constexpr const char* kRegistrationListName = "ZEBregisf.dat";

// Registers every file listed in the program folder's "ZEBregisf.dat" (a
// line "<64BIT>" + path through the 64-bit System folder's regsvr32, any
// other line through the library's own entry point), then deletes the
// list. False when the list could not be read or a registration failed.
bool RegisterListedSystemFiles(Run& run, const std::string& programFolder);

}  // namespace zeb::uninstaller
