// The execution level a program asks for in its manifest, and what the
// program opened at the end of the run needs from it.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// "asInvoker", "highestAvailable", "requireAdministrator", or empty when
// the program names none. The external manifest (program + ".manifest")
// comes first; then the program's own manifest resource, when it is
// between 1 and 64,000 bytes.
std::string GetRequestedExecutionLevel(Run& run, const std::string& programPath);

// True for "requireAdministrator" and "highestAvailable", in any case.
bool AsksForAdministrator(const std::string& level);

struct ExecutionLevelCheck {
  bool checked = false;     // false without OPENPROGRAM:
  std::string level;        // the detected level, or empty
  bool switchedOn = false;  // RequireElevatedAdmin was switched on by it
};

// Reads the level of OPENPROGRAM:'s program; a program that asks for
// administrator rights ("requireAdministrator" or "highestAvailable")
// switches RequireElevatedAdmin on.
ExecutionLevelCheck CheckOpenProgramExecutionLevel(Run& run);

// The log lines of the check, between the driver's BEGIN and END lines.
void LogOpenProgramExecutionLevel(Run& run, const ExecutionLevelCheck& check);

}  // namespace zeb
