#include "core/run_control.h"
#include "core/run_time_error.h"
#include "forms/backend.h"
#include "startup/start_up.h"
#include "ui/fade_welcome.h"
#include "ui/setup_windows.h"

namespace zeb {

void StartSetup(Run& run) {
  SetupWindows& windows = WindowsOf(run);
  windows.splash = std::make_unique<FadeWelcome>(run, SplashStages{RunFirstStage, RunSecondStageGuarded});
  // The splash's load runs the first stage; it returns only when the splash
  // is to fade in, and its timers then run the second stage. An unexpected
  // error in its early steps ends the run as one in its later steps does.
  try {
    windows.splash->Load();
  } catch (const RunTimeError& error) {
    StopWithUnknownError(run, error);
  }
  if (windows.splash->tmrFade.enabled()) windows.splash->Show();
  run.forms.RunMessageLoop();
  EndSetupRun(run);
}

}  // namespace zeb
