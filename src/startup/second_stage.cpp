// The second stage of start-up: the classic window's load with the full
// settings pass, the kind of installation settled, then the first window,
// a silent installation or the diagnostic report.
#include <string>

#include "definition/folder_keywords.h"
#include "definition/parse_settings.h"
#include "definition/program_files.h"
#include "definition/system_folders.h"
#include "log/diagnostic_report.h"
#include "requirements/startup_gates.h"
#include "startup/run_control.h"
#include "startup/run_time_error.h"
#include "startup/start_up.h"
#include "text/catalogue.h"
#include "text/text_rules.h"
#include "upgrade/previous_version.h"

namespace zeb {
namespace {

// The load step of the classic window, which holds the state every
// interface shares: the requirement gates, folders, folder keywords and the
// full settings pass.
void LoadClassicWindow(Run& run) {
  std::string setupFolder = run.state.SetupFolder;
  if (setupFolder.ends_with('\\')) setupFolder.pop_back();
  run.install.InitCurrentDir = setupFolder;
  ApplyWindowsVersionGates(run);
  Apply64BitGate(run);
  ApplyExcludedOsGate(run);
  ApplyAdministratorGate(run);
  ResolveSystemFolders(run, FolderOwner::ClassicWindow);
  // The internet updater is prepared here.
  ApplyHardwareGates(run);
  // psapi.dll and the list fonts come here.
  DetectProgramFiles(run);
  ExpandFolderKeywords(run);
  ParseSettings(run, true);
}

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
  LoadClassicWindow(run);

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
    // The wizard (WIZARD1 to WIZARD3) or the classic window (CLASSIC) is
    // shown here once it is part of the program.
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

void RunSilently(Run& run, int) {
  // The patch window's Next and the classic window's Install Now run the
  // installation here once they are part of the program; until then a
  // silent run installs nothing.
  EndSetupRun(run);
}

}  // namespace zeb
