// The start-up sequence: from the splash window's load to the first window
// the user sees, or a silent installation.
#pragma once

#include "core/run.h"

namespace zeb {

// Runs the whole setup program on the run's computer; ends through
// EndSetupRun.
[[noreturn]] void StartSetup(Run& run);

// The first stage, run by the splash window's load.
void RunFirstStage(Run& run);

// The second stage: loads the classic window and shows the first window, or
// drives a silent installation. A run-time error ends the run with the
// "unknown serious error" notice.
void RunSecondStageGuarded(Run& run);

// Drives a setup window without showing it: mode 1 presses the patch
// window's Next, modes 2 and 3 the classic window's Install Now.
void RunSilently(Run& run, int mode);

}  // namespace zeb
