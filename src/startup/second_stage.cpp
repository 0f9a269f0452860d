// The second stage of start-up: the preparation every interface shares,
// the kind of installation settled, then the first window, a silent
// installation or the diagnostic report.
#include <string>

#include "base/text_rules.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "engine/installation_type.h"
#include "engine/interrupted_installation.h"
#include "log/diagnostic_report.h"
#include "session/prepare_installation.h"
#include "startup/start_up.h"
#include "text/catalogue.h"
#include "ui/classic_window.h"
#include "ui/frm_wizard1.h"
#include "ui/patch1.h"
#include "ui/setup_windows.h"
#include "ui/silent_run.h"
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

// A package that asks for an interface this program does not have yet is
// told so, instead of ending without a word.
[[noreturn]] void RefuseMissingInterface(Run& run, const std::string& what) {
  const std::string text = "This setup needs " + what +
                           ", which this version of ZEB Setup does not provide yet. Nothing was "
                           "installed. Please ask the publisher of this program for a setup that "
                           "uses the classic interface (GUITYPE:CLASSIC).";
  RefuseRun(run, text, text);
}

// WIZARD1, WIZARD2 and WIZARD3 (which stands for WIZARD3 to WIZARD6).
bool IsWizardInterface(const std::string& type) {
  return text::EqualsIgnoringCase(type, "WIZARD1") || text::EqualsIgnoringCase(type, "WIZARD2") ||
         text::EqualsIgnoringCase(type, "WIZARD3");
}

void RunSecondStage(Run& run) {
  RunState& state = run.state;
  // The requirement gates, the folders and the full settings pass; they may
  // end the run.
  PrepareInstallation(run);
  // An installation of this program that was ended from outside before it
  // was complete is undone before anything else; a diagnostic run only
  // reports.
  if (!state.switches.diagnostic) RecoverInterruptedInstallation(run);
  if (state.switches.unattended && state.settings.miscellaneous.NoUnattended) {
    const std::string text =
        "This setup cannot be run unattended: its publisher asks that it be run with its windows.";
    RefuseRun(run, text, text);
  }

  // A patch shows its patch window, or applies itself in a silent run.
  if (state.InstallType == kPatch) {
    run.AFormLoaded = true;
    if (state.SilentLevel != 0) SilentRun(run).ApplyPatch();
    // The main window holds what every interface shares.
    LoadInstallWindow(run);
    ShowPatchWindow(run);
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

  if (state.switches.diagnostic) {
    WriteDiagnosticReport(run);
  }

  if (state.SilentLevel == 0) {
    const bool wizard = IsWizardInterface(state.settings.gui.InterfaceType);
    if (!wizard && !text::EqualsIgnoringCase(state.settings.gui.InterfaceType, "CLASSIC")) {
      RefuseMissingInterface(run, "the interface GUITYPE:" + state.settings.gui.InterfaceType);
    }
    run.AFormLoaded = true;
    // The main window holds what every interface shares; it is loaded in
    // every run and shown for the classic interface.
    LoadInstallWindow(run);
    if (wizard) {
      ShowWizard(run);
    } else {
      WindowsOf(run).classic->Show();
    }
    return;
  }
  // Silent runs install upgrades; a first installation needs its window,
  // unless the run is unattended.
  if (state.InstallType == kPatch || state.switches.unattended) {
    run.AFormLoaded = true;
    SilentRun(run).Install();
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

}  // namespace zeb
