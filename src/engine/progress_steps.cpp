#include "engine/progress_steps.h"

namespace zeb {

void AdvanceProgress(Run& run, int steps) {
  if (!run.state.settings.gui.ShowProgressBar || steps <= 0) return;
  run.state.ProgressStepsTaken += steps;
  // The wizard's progress bar is drawn from here once the wizard exists.
}

}  // namespace zeb
