#include "session/installation_session.h"

#include <cstdint>
#include <string>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "engine/finish_sequence.h"
#include "engine/install_failure.h"
#include "engine/installation_driver.h"
#include "engine/installation_failure.h"
#include "engine/installation_type.h"
#include "forms/backend.h"
#include "log/installation_log.h"
#include "platform/clock.h"
#include "platform/user_interface.h"
#include "requirements/system_checks.h"
#include "session/destination_folder.h"
#include "session/link_choices.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "upgrade/already_installed.h"

namespace zeb {

std::string InformationFileName(const Run& run) {
  const DisclaimerSettings& disclaimer = run.state.settings.disclaimer;
  if (const Language* language = LanguageWithBase(run.state.LanguageBase)) {
    const std::string& own = disclaimer.DisclaimerFiles[static_cast<std::size_t>(language->index)];
    if (!own.empty()) return own;
  }
  return disclaimer.DisclaimerFiles[kDefaultDisclaimerSlot];
}

void AgreeToDisclaimer(Run& run, FrontEnd& frontEnd) {
  const RunState& state = run.state;
  const std::string file = InformationFileName(run);
  if (file.empty()) {
    if (state.settings.disclaimer.DisclaimerText.empty() || state.SilentLevel != 0) return;
    frontEnd.ShowDisclaimer("");
    return;
  }
    const std::string path = state.SetupFolder + "\\" + file;
    if (!FileExists(run, path)) {
      RefuseRun(run, kMissingInformationFile, kMissingInformationFile);
    }
    if (state.SilentLevel != 0) return;
    frontEnd.ShowDisclaimer(path);
}

namespace {

std::string TrimmedFolder(const std::string& text) {
  std::string folder = text::TrimBlanks(text);
  if (folder.ends_with('\\')) folder.pop_back();
  return folder;
}

// An upgrade that keeps the earlier version may not install into its
// folder.
bool RefusesEarlierVersionFolder(Run& run) {
  const RunState& state = run.state;
  const std::string& folder = run.destination.ProgramPath;
  if (!IsUpgradeRun(state) || !state.settings.program.UpgradeLeaveOld ||
      !text::EqualsIgnoringCase(folder, state.FoundProgramFolder)) {
    return false;
  }
  ShowRefusal(run,
              state.settings.program.UpgradeFolderMode == 1
                  ? LoadText(run, 51)
                  : std::string("ERROR: A version already resides in this folder location and is "
                                "not set to be removed.  You must either allow the folder to be "
                                "changed via the UPGRADEFOLDERMODE setting or allow the old "
                                "version to be removed via the UPGRADELEAVEOLD setting."),
              "A version already resides in this folder location. Folder location is: " + folder);
  if (state.SilentLevel != 0) EndSetupRun(run);
  return true;
}

// The checks on the chosen folder; false when the user is to choose again.
bool AcceptDestination(Run& run, FrontEnd& frontEnd) {
  Destination& destination = run.destination;
  const RunState& state = run.state;
  destination.ProgramPath = TrimmedFolder(frontEnd.ChosenFolder());
  if (destination.ProgramPath.empty()) {
    ShowRefusal(run, "Error: You have not selected a folder to install to.",
                "You have not selected a folder to install to.");
    if (state.SilentLevel != 0) EndSetupRun(run);
    return false;
  }
  return !ConfirmDiskSpace(run, destination.ProgramPath) &&
         PrepareDestinationFolder(run, frontEnd) && !RefusesEarlierVersionFolder(run);
}

// The driver with its failures: a failure rolls back and ends the run.
void RunDriver(Run& run) {
  try {
    RunInstallation(run);
  } catch (const InstallationFailure& failure) {
    if (failure.fileInUse) FailInstallationOnFileInUse(run);
    FailInstallation(run, failure.error);
  } catch (const RunTimeError& error) {
    FailInstallation(run, error);
  }
}

// The success dialog, or in a silent run the restart or the program; then
// the end of the run.
[[noreturn]] void EndAfterInstallation(Run& run, FrontEnd& frontEnd) {
  const RunState& state = run.state;
  const bool successWanted =
      state.settings.miscellaneous.ShowSuccessful && !state.switches.noSuccessMessage;
  if (state.switches.unattended) {
    // The caller learns of a restart due from the exit code, and opens
    // nothing: no dialog, no restart, no program.
  } else if (state.SilentLevel == 0) {
    if (successWanted) frontEnd.ShowSuccess();
  } else if (state.settings.miscellaneous.RebootSetting != 0) {
    if (successWanted) frontEnd.ShowSuccess();
  } else if (!state.settings.miscellaneous.OpenProgramCommand.empty() &&
             !state.switches.noAutorun) {
    OpenMainProgram(run);
  }
  run.install.DoingTheInstall = false;
  RecordSuccess(run);
  EndSetupRun(run);
}

// The installation itself, between the "installing" window's opening and
// closing; returns only when files of the package already lie in the
// folder and the user is to choose again.
void RunTheInstallation(Run& run, FrontEnd& frontEnd) {
  if (!RunWithInstallingWindow(run, frontEnd)) {
    if (run.state.SilentLevel == 0) {
      frontEnd.ReturnToFolderChoice();
      return;
    }
    CloseLog(run);
    RecordOutcome(run, exit_code::Failed);
    RefuseRun(run, "Error: A critical error occurred which prevents this program from installing.",
              "A critical error occurred which prevents this program from installing.");
  }
  FinishLog(run);
  EndAfterInstallation(run, frontEnd);
}

}  // namespace

bool RunWithInstallingWindow(Run& run, FrontEnd& frontEnd, bool waitOnlyWithAnimation) {
  InstallActionState& action = run.install;
  const RunState& state = run.state;
  run.forms.SetScreenMousePointer(toolkit::MousePointer::Hourglass);
  const bool installingWindow = state.SilentLevel != 2;
  if (installingWindow) {
    frontEnd.ShowInstallingWindow();
  } else {
    action.NoAnimation = true;
  }
  TakeLinkChoices(run, frontEnd.ChosenLinks());
  const std::uint64_t started = run.machine.clock().TickCount();
  RunDriver(run);
  // The installation is over: a Cancel from now on has nothing to cancel.
  run.state.CancelAllowed = false;
  action.CancelRequested = false;
  if (!action.DoingTheInstall) {
    // The driver gave up before changing anything.
    run.forms.SetScreenMousePointer(toolkit::MousePointer::Default);
    return false;
  }
  if (installingWindow) {
    const std::uint64_t took = run.machine.clock().TickCount() - started;
    const std::uint64_t more =
        waitOnlyWithAnimation && action.NoAnimation ? 0 : frontEnd.KeepInstallingWindowShown(took);
    if (more > 0) {
      run.machine.ui().WaitPumpingMessages("ZEBInstallDisplay", static_cast<std::uint32_t>(more));
    }
    frontEnd.CloseInstallingWindow();
  }
  run.forms.SetScreenMousePointer(toolkit::MousePointer::Default);
  return true;
}

void InstallNow(Run& run, FrontEnd& frontEnd) {
  InstallActionState& action = run.install;
  if (action.DoingTheInstall) return;
  action.DoingTheInstall = true;
  CheckAlreadyInstalled(run);
  AgreeToDisclaimer(run, frontEnd);
  if (!AcceptDestination(run, frontEnd)) {
    action.DoingTheInstall = false;
    return;
  }
  RunTheInstallation(run, frontEnd);
}

}  // namespace zeb
