// The classic window's Install button: the checks on the chosen folder, the
// "installing" window, the installation driver and the end of the run.
#include <string>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run.h"
#include "core/run_control.h"
#include "engine/install_failure.h"
#include "engine/installation_driver.h"
#include "engine/installation_failure.h"
#include "engine/installation_type.h"
#include "log/installation_log.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/user_interface.h"
#include "requirements/system_checks.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "ui/destination_folder.h"
#include "ui/disclaimer.h"
#include "ui/inst_success.h"
#include "ui/install.h"
#include "ui/install_msg.h"
#include "ui/setup_windows.h"
#include "upgrade/already_installed.h"

namespace zeb {
namespace {

// An installation shorter than this keeps the "installing" window up a
// while longer, so that the user sees it.
constexpr std::uint64_t kShortInstallation = 3000;
constexpr std::uint64_t kVeryShortInstallation = 1500;

bool ArgumentsContain(const RunState& state, const char* text) {
  return text::ContainsIgnoringCase(state.CommandArguments, text);
}

// The notice, or its short form in a very silent run.
void Tell(Run& run, const std::string& notice, const std::string& shortForm) {
  run.install.TheCaptionLine = notice;
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, shortForm);
  } else {
    ShowNotice(run, notice);
  }
}

// The information file for the run's language, else the DEFAULT one.
std::string DisclaimerFileName(const RunState& state) {
  if (const Language* language = LanguageWithBase(state.LanguageBase)) {
    const std::string& own = state.DisclaimerFiles[static_cast<std::size_t>(language->index)];
    if (!own.empty()) return own;
  }
  return state.DisclaimerFiles[kDefaultDisclaimerSlot];
}

// The disclaimer (an information file, or the inline text) must be agreed
// to before installing; its Cancel ends the run.
void ShowDisclaimer(Run& run) {
  const RunState& state = run.state;
  const std::string file = DisclaimerFileName(state);
  if (file.empty()) {
    if (state.DisclaimerText.empty() || state.SilentLevel != 0) return;
    run.install.DisclaimerUseBy = 0;
  } else {
    const std::string path = state.SetupFolder + "\\" + file;
    if (!FileExists(run, path)) {
      const std::string missing =
          "The license/disclaimer file specified for this language cannot be found. You cannot "
          "install this program.";
      Tell(run, missing, missing);
      EndSetupRun(run);
    }
    if (state.SilentLevel != 0) return;
    run.install.DisclaimerUseBy = 1;
    run.install.DFullFileToOpen = path;
  }
  Disclaimer dialog(run);
  dialog.Show(toolkit::ShowMode::Modal, WindowsOf(run).classic.get());
  dialog.Unload();
}

std::string TrimmedFolder(const std::string& text) {
  std::string folder = text::TrimBlanks(text);
  if (folder.ends_with('\\')) folder.pop_back();
  return folder;
}

// An upgrade that keeps the earlier version may not install into its
// folder.
bool RefusesEarlierVersionFolder(Run& run) {
  const RunState& state = run.state;
  const std::string& folder = run.install.ProgramPath;
  if (!IsUpgradeRun(state) || !state.UpgradeLeaveOld ||
      !text::EqualsIgnoringCase(folder, state.FoundProgramFolder)) {
    return false;
  }
  Tell(run,
       state.UpgradeFolderMode == 1
           ? LoadText(run, 51)
           : std::string("ERROR: A version already resides in this folder location and is not set "
                         "to be removed.  You must either allow the folder to be changed via the "
                         "UPGRADEFOLDERMODE setting or allow the old version to be removed via "
                         "the UPGRADELEAVEOLD setting."),
       "A version already resides in this folder location. Folder location is: " + folder);
  if (state.SilentLevel != 0) EndSetupRun(run);
  return true;
}

void ShowSuccess(Run& run) {
  InstSuccess dialog(run);
  dialog.Show(toolkit::ShowMode::Modal, WindowsOf(run).classic.get());
  dialog.Unload();
}

}  // namespace

void Install::InstallNow() {
  ClassicWindowState& window = run_.install;
  const RunState& state = run_.state;
  if (window.DoingTheInstall) return;
  // 1-2
  window.DoingTheInstall = true;
  CheckAlreadyInstalled(run_);
  ShowDisclaimer(run_);
  // 3
  window.ProgramPath = TrimmedFolder(Text1.text());
  if (window.ProgramPath.empty()) {
    Tell(run_, "Error: You have not selected a folder to install to.",
         "You have not selected a folder to install to.");
    if (state.SilentLevel != 0) EndSetupRun(run_);
    window.DoingTheInstall = false;
    return;
  }
  // 4-6
  if (ConfirmDiskSpace(run_, window.ProgramPath) || !PrepareDestinationFolder(run_) ||
      RefusesEarlierVersionFolder(run_)) {
    window.DoingTheInstall = false;
    return;
  }
  RunTheInstallation();
}

void Install::RunTheInstallation() {
  ClassicWindowState& window = run_.install;
  RunState& state = run_.state;
  // 7
  run_.forms.SetScreenMousePointer(toolkit::MousePointer::Hourglass);
  if (state.SilentLevel == 2) {
    window.NoAnimation = true;
  } else {
    WindowsOf(run_).installing = std::make_unique<InstallMSG>(run_);
    WindowsOf(run_).installing->Show();
  }
  // 8. Seam: with SHOWLINKCHANGEOPTION: an unticked scope box switches the
  // links' scope here.
  // 9
  const std::uint64_t started = run_.machine.clock().TickCount();
  try {
    RunInstallation(run_);
  } catch (const InstallationFailure& failure) {
    if (failure.fileInUse) FailInstallationOnFileInUse(run_);
    FailInstallation(run_, failure.error);
  } catch (const RunTimeError& error) {
    FailInstallation(run_, error);
  }
  // 10. Files of the package already lie in the folder: the driver gave up
  // before changing anything.
  if (!window.DoingTheInstall) {
    run_.forms.SetScreenMousePointer(toolkit::MousePointer::Default);
    if (state.SilentLevel == 0) {
      Design();
      LoadWindow();
      return;
    }
    CloseLog(run_);
    Tell(run_, "Error: A critical error occurred which prevents this program from installing.",
         "A critical error occurred which prevents this program from installing.");
    EndSetupRun(run_);
  }
  // 11
  if (WindowsOf(run_).installing) {
    const std::uint64_t took = run_.machine.clock().TickCount() - started;
    if (took < kShortInstallation) {
      run_.machine.ui().WaitPumpingMessages(
          "ZEBInstallDisplay", took < kVeryShortInstallation ? 4000 : 3000);
    }
    UnloadInstallMSG(run_);
  }
  run_.forms.SetScreenMousePointer(toolkit::MousePointer::Default);
  // 12
  FinishLog(run_);
  EndAfterInstallation();
}

// 13-14: the success dialog, or in a silent run the restart or the program.
void Install::EndAfterInstallation() {
  const RunState& state = run_.state;
  const bool successWanted = state.ShowSuccessful && !ArgumentsContain(state, "/NOINSTSUCCESSMSG");
  if (state.SilentLevel == 0) {
    if (successWanted) ShowSuccess(run_);
  } else if (state.RebootSetting != 0) {
    if (successWanted) ShowSuccess(run_);
  } else if (!state.OpenProgramCommand.empty() && !ArgumentsContain(state, "/NOAUTORUN")) {
    // Seam: OpenMainProgram opens the installed program here.
  }
  run_.install.DoingTheInstall = false;
  EndSetupRun(run_);
}

}  // namespace zeb
