// The environment variables Windows gives a 32-bit program on each version.
#pragma once

#include <map>
#include <string>

#include "platform/sim/case_folding.h"
#include "platform/sim/folder_layout.h"
#include "platform/sim/profile.h"

namespace zeb::sim {

using EnvironmentBlock = std::map<std::string, std::string, NameLess>;

// The variables Windows sets for the version and bitness, then the
// profile's own. `tempFolder` is the temporary folder as Windows writes it
// into TEMP and TMP (the short form on Windows 2000 and XP).
//
// On 64-bit Windows the 32-bit program sees PROCESSOR_ARCHITECTURE "x86"
// with PROCESSOR_ARCHITEW6432 "AMD64", and ProgramFiles and
// CommonProgramFiles naming the x86 folders. Windows 95, 98 and ME set only
// a few variables and no PROCESSOR_ARCHITECTURE.
EnvironmentBlock StandardEnvironment(const Profile& profile, const FolderLayout& layout,
                                     const std::string& tempFolder);

}  // namespace zeb::sim
