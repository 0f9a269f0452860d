// The second stage of start-up: the classic window's load with the full
// settings pass, the kind of installation settled, then the first window,
// a silent installation or the diagnostic report.
#include <string>

#include "base/text_rules.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "log/diagnostic_report.h"
#include "startup/start_up.h"
#include "text/catalogue.h"
#include "ui/install.h"
#include "ui/setup_windows.h"
#include "upgrade/previous_version.h"

namespace zeb {
namespace {

void RefuseUpgradeWithoutPreviousVersion(Run& run) {
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run,
                     "No previous installation could be found to upgrade.  This installation is an "
                     "upgrade for prior versions.  One of these prior versions could not be found "
                     "on your computer and so thus there is nothing to upgrade.");
  } else {
    ShowNotice(run, LoadText(run, 52));
  }
  EndSetupRun(run);
}

void RunSecondStage(Run& run) {
  RunState& state = run.state;
  // The classic window's load runs the requirement gates, the folders and
  // the full settings pass; it may end the run.
  LoadInstallWindow(run);

  if (state.InstallType == kPatch) {
    // The patch window is shown here (or driven silently) once it is part
    // of the program.
    if (state.SilentLevel != 0) RunSilently(run, 1);
    return;
  }
  if (state.InstallType == kApplicationWithUpgradeSupport) {
    FindPreviousVersion(run);
    state.InstallType = state.FoundVersionName.empty() ? kApplication : kPatch;
  }
  if (state.InstallType == kUpgradeOnly) {
    FindPreviousVersion(run);
    if (state.FoundVersionName.empty()) RefuseUpgradeWithoutPreviousVersion(run);
    state.InstallType = kPatch;
  }

  if (text::UpperCase(state.CommandArguments) == "/DIAG") {
    WriteDiagnosticReport(run);
  }

  if (state.SilentLevel == 0) {
    // Seam: the wizard (WIZARD1 to WIZARD3) is shown here once it is part
    // of the program.
    if (text::EqualsIgnoringCase(state.InterfaceType, "CLASSIC")) {
      run.AFormLoaded = true;
      WindowsOf(run).classic->Show();
    }
    return;
  }
  run.AFormLoaded = true;
  if (state.InstallType == kPatch && state.DeclaredInstallType == kApplicationWithUpgradeSupport) {
    RunSilently(run, 2);
  } else if (state.InstallType == kPatch && state.DeclaredInstallType == kUpgradeOnly) {
    RunSilently(run, 3);
  } else if (state.InstallType != kPatch) {
    run.AFormLoaded = false;
  }
}

}  // namespace

void RunSecondStageGuarded(Run& run) {
  try {
    RunSecondStage(run);
  } catch (const RunTimeError& error) {
    StopWithUnknownError(run, error);
  }
  if (!run.AFormLoaded) EndSetupRun(run);
}

void RunSilently(Run& run, int mode) {
  // Seam: mode 1 loads the patch window, lets messages run and presses its
  // Next once the patch window is part of the program; until then a silent
  // patch installs nothing.
  if ((mode == 2 || mode == 3) && WindowsOf(run).classic) {
    WindowsOf(run).classic->FirstActivation();
    WindowsOf(run).classic->InstallNow();
  }
  EndSetupRun(run);
}

}  // namespace zeb
