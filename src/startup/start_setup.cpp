#include "startup/run_control.h"
#include "startup/run_time_error.h"
#include "startup/start_up.h"
#include "ui/fade_welcome.h"
#include "ui/toolkit/backend.h"

namespace zeb {

void StartSetup(Run& run) {
  run.splash = std::make_unique<FadeWelcome>(run);
  // The splash's load runs the first stage; it returns only when the splash
  // is to fade in, and its timers then run the second stage. An unexpected
  // error in its early steps ends the run as one in its later steps does.
  try {
    run.splash->Load();
  } catch (const RunTimeError& error) {
    StopWithUnknownError(run, error);
  }
  if (run.splash->tmrFade.enabled()) run.splash->Show();
  run.forms.RunMessageLoop();
  EndSetupRun(run);
}

}  // namespace zeb
