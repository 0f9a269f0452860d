// The command line of a program the setup program starts for a custom
// prerequisite (a check program, a component's installer): absolute against
// the setup folder, with its program path always in quotes, so that
// neither a blank in a path nor the text after it can start another
// program.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// ResolveProgramCommand, then the program part (up to its program
// extension) quoted when it is not yet;
// the command is replaced by the result.
void ResolveQuotedCommand(Run& run, std::string& command, const std::string& setupFolder);

}  // namespace zeb
