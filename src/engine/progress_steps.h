// The installation's progress between its phases: the wizard's progress
// indicator moves (runs without it count nothing), the user's input runs,
// and a Cancel the user asked for meanwhile is honoured.
#pragma once

#include "core/run.h"

namespace zeb {

// Advances the progress indicator by `steps` when it is shown
// (ShowProgressBar), lets the interface take the user's input and honours a
// Cancel request (which may end the run).
void AdvanceProgress(Run& run, int steps = 1);

// Within a long stretch between two steps (many files of one folder): lets
// the interface take the user's input now and then, so its window keeps
// painting and a Cancel is recorded; the request waits for the next step.
void LetUserInputRun(Run& run);

}  // namespace zeb
