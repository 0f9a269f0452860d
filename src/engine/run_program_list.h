// The programs and documents of <RUNPROGRAMS>, run once the installation's
// files, links, registry entries and uninstall information are in place.
#pragma once

#include "core/run.h"

namespace zeb {

// Runs every entry in file order, each below the setup folder unless it is
// absolute. A program is waited for unless its entry says <NOWAIT>; a
// document opens through the shell's default action and is never waited
// for. A failing entry is logged and the list goes on; an exit code of 3010
// asks for a restart.
void RunProgramList(Run& run);

}  // namespace zeb
