// The <RUNPROGRAMS> section: the programs and documents the installation
// runs once its files, links and registry entries are in place.
#pragma once

#include <optional>
#include <string>

#include "core/definition_file.h"
#include "core/settings.h"

namespace zeb {

// The notice that ends the run when a line names the old upgrader program.
inline constexpr const char* kUpgraderInRunProgramsNotice =
    "ZEBset.dat ERROR: It appears that you have the upgrader program running in the "
    "<RUNPROGRAMS> section.  Starting with version 3.0 of ZEB Setup, the upgrader program is NO "
    "LONGER USED! See the help file. ZEB Setup will now end.";

// Reads one line:  command [<NOWAIT> ignored text]
// Nothing for a blank line. A command with one leading "\" loses it (a path
// below the setup folder); a network path ("\\server\...") keeps both.
std::optional<RunProgramEntry> ParseRunProgramLine(const std::string& line);

// Every entry in file order (full settings pass). A line naming
// "ZEBUPGRADER.EXE", in any case, is a definition error that ends the run
// with kUpgraderInRunProgramsNotice.
RunProgramSettings ParseRunProgramsSection(const DefinitionFile& definition);

}  // namespace zeb
