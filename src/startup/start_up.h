// The start-up sequence: from the splash window's load to the first window
// the user sees, or a silent installation.
#pragma once

#include "core/run.h"

namespace zeb {

// Runs the whole setup program on the run's computer; ends through
// EndSetupRun.
[[noreturn]] void StartSetup(Run& run);

// The facts of the Windows version the program runs on ("/TESTXP64" makes
// them those of Windows XP x64).
void ReadWindowsVersion(Run& run);

// The first stage, run by the splash window's load.
void RunFirstStage(Run& run);

// The second stage: prepares the installation and shows the first window,
// or runs a silent installation. A run-time error ends the run with the
// "unknown serious error" notice.
void RunSecondStageGuarded(Run& run);

}  // namespace zeb
