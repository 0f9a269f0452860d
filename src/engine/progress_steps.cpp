#include "engine/progress_steps.h"

#include "engine/cancel_request.h"
#include "forms/backend.h"

namespace zeb {
namespace {

// How long the window may go without taking the user's input.
constexpr std::uint64_t kInputIntervalMs = 100;

}  // namespace

void AdvanceProgress(Run& run, int steps) {
  const int counted = run.state.settings.gui.ShowProgressBar && steps > 0 ? steps : 0;
  run.state.ProgressStepsTaken += counted;
  if (run.windows) {
    run.windows->InstallationProgress(counted);
    run.install.InputTakenAtTick = run.machine.clock().TickCount();
  }
  HonourCancelRequest(run);
}

void LetUserInputRun(Run& run) {
  if (!run.windows) return;
  const std::uint64_t now = run.machine.clock().TickCount();
  if (now - run.install.InputTakenAtTick < kInputIntervalMs) return;
  run.install.InputTakenAtTick = now;
  run.forms.PumpMessages();
}

}  // namespace zeb
