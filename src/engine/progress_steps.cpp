#include "engine/progress_steps.h"

#include "engine/cancel_request.h"

namespace zeb {

void AdvanceProgress(Run& run, int steps) {
  const int counted = run.state.settings.gui.ShowProgressBar && steps > 0 ? steps : 0;
  run.state.ProgressStepsTaken += counted;
  if (run.windows) run.windows->InstallationProgress(counted);
  HonourCancelRequest(run);
}

}  // namespace zeb
