// The installation's progress as the wizard's progress bar shows it: the
// phases advance it step by step; runs without the bar count nothing.
#pragma once

#include "core/run.h"

namespace zeb {

// Advances the progress bar by `steps` when it is shown (ShowProgressBar).
void AdvanceProgress(Run& run, int steps = 1);

}  // namespace zeb
