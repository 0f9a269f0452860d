// dialogs: shows the message dialog named on the command line on real
// windows, with sample texts, and prints the answer the user gave, one
// "name=value" a line. A dialog that ends the setup run ends this program
// with exit code 0 and prints nothing more.
//
//   dialogs Notice1 [--failure] [--patch-reboot]
//   dialogs InstSuccess [--open] [--reboot]
//   dialogs InstallMSG                    (closed with WM_CLOSE)
//   dialogs InstallQuestion [--patch]
//   dialogs Disclaimer [--file] [--type N] [--long]
//   dialogs CreateDir
//   dialogs frmFolderBrowse
//   every one: [--lang BASE]  (100 English ... 1200 Russian)
#include "restart_recorder.h"

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "core/run.h"
#include "core/run_control.h"
#include "forms/win32/win32_backend.h"
#include "ui/create_dir.h"
#include "ui/disclaimer.h"
#include "ui/frm_folder_browse.h"
#include "ui/inst_success.h"
#include "ui/installing_window.h"
#include "ui/close_programs_question.h"
#include "ui/setup_windows.h"
#include "../tool_support.h"

namespace {

using zeb::Run;

struct Options {
  std::string dialog;
  std::vector<std::string> flags;
  int languageBase = 100;
  int disclaimerType = -1;

  bool Has(const std::string& flag) const {
    for (const std::string& given : flags) {
      if (given == flag) return true;
    }
    return false;
  }
};

using zeb::wine_tools::Narrow;
using zeb::wine_tools::Print;

std::string Flag(bool value) { return value ? "1" : "0"; }

// A run as the second stage of start-up leaves it for a sample program.
void PrepareRun(Run& run, const Options& options) {
  zeb::RunState& state = run.state;
  state.LanguageBase = static_cast<std::int16_t>(options.languageBase);
  state.facts.OsPlatform = static_cast<std::int32_t>(run.machine.system().GetVersion().platformId);
  zeb::platform::Result<std::string> temp = run.machine.files().TempFolder();
  state.facts.TempFolder = temp ? *temp : std::string();
  while (!state.facts.TempFolder.empty() && state.facts.TempFolder.back() == '\\')
    state.facts.TempFolder.pop_back();
  state.settings.program.ProgramName =
      options.Has("--long") ? "Sample Application Suite" : "Sample App";
  state.settings.program.ProgramVersionSuffix = " 2.5";
  state.ApplicationTitle = "Setup";
  state.settings.disclaimer.DisclaimerType = static_cast<std::int16_t>(options.disclaimerType);
  run.destination.ProgramPath = state.facts.TempFolder + "\\Sample App";
  run.destination.InitText1 = "C:\\Program Files\\Sample App";
}

void ShowNotice1(Run& run, const Options& options) {
  if (options.Has("--patch-reboot")) {
    run.install.PatchReboot = true;
    zeb::ShowNotice(run, "The update patch was installed successfully.");
    Print("notice=closed");
    return;
  }
  if (!options.Has("--failure")) {
    zeb::ShowNotice(run, "This is a sample notice.");
    Print("notice=closed");
    return;
  }
  zeb::platform::FileSystem& files = run.machine.files();
  (void)files.CreateFolder(run.destination.ProgramPath);
  run.state.LogFileName = "Install Log-Sample App.txt";
  run.state.LogFilePath = run.destination.ProgramPath + "\\" + run.state.LogFileName;
  (void)files.SetAttributes(run.state.LogFilePath, zeb::platform::attributes::Normal);
  (void)files.WriteFile(run.state.LogFilePath, "sample log\r\n");
  (void)files.SetAttributes(run.state.LogFilePath, zeb::platform::attributes::ReadOnly);
  zeb::ShowFailureNotice(
      run,
      "Setup error: An error occurred while trying to install.  Most likely the installation files "
      "could not be found in the same folder as this setup program.");
  zeb::platform::Result<std::uint32_t> attributes = files.GetAttributes(run.state.LogFilePath);
  bool readOnly = attributes && (*attributes & zeb::platform::attributes::ReadOnly) != 0;
  Print("logReadOnly=" + Flag(readOnly));
  (void)files.SetAttributes(run.state.LogFilePath, zeb::platform::attributes::Normal);
  (void)files.DeleteFile(run.state.LogFilePath);
  (void)files.RemoveFolder(run.destination.ProgramPath);
}

void ShowInstSuccess(Run& run, const Options& options) {
  if (options.Has("--open")) {
    run.state.settings.miscellaneous.OpenProgramCommand = "<PROGRAMFOLDER>\\sample.exe";
    run.state.settings.miscellaneous.OpenReadmeFile = "<PROGRAMFOLDER>\\readme.txt";
    run.state.settings.miscellaneous.OpenReadmeChecked = false;
  }
  if (options.Has("--reboot")) run.state.settings.miscellaneous.RebootSetting = 1;
  zeb::InstSuccess success(run);
  success.Show(zeb::toolkit::ShowMode::Modal);
  Print("finished=" + Flag(!success.visible()));
}

void ShowInstallingWindowOf(Run& run, zeb::toolkit::win32::Win32Backend& forms) {
  run.state.AnimationOff = true;
  zeb::InstallingWindow installing(run);
  installing.Show(zeb::toolkit::ShowMode::Modeless);
  Print("noAnimation=" + Flag(run.install.NoAnimation));
  forms.RunMessageLoop();
  Print("installing=closed");
}

void ShowInstallQuestion(Run& run, const Options& options) {
  run.state.settings.program.DeclaredInstallType =
      options.Has("--patch") ? "Patch" : "ApplicationWithUpgradeSupport";
  zeb::InstallQuestion question(run);
  question.Show(zeb::toolkit::ShowMode::Modal);
  Print("ContinueSelected=" + Flag(question.ContinueSelected));
}

void ShowDisclaimer(Run& run, const Options& options) {
  std::string informationFile;
  if (options.Has("--file")) {
    std::string path = run.state.facts.TempFolder + "\\sample-license.txt";
    (void)run.machine.files().WriteFile(
        path, "SAMPLE LICENSE\r\n\r\nThis sample program is provided as it is, without any "
              "warranty.\r\nYou may install it on any number of computers.\r\n");
    informationFile = path;
  } else {
    run.state.settings.disclaimer.DisclaimerText =
        "By using Sample App you agree that it is a sample.\r\nIt comes without any warranty.\r\n";
  }
  zeb::Disclaimer disclaimer(run, informationFile);
  disclaimer.Show(zeb::toolkit::ShowMode::Modal);
  Print("disclaimer=install");
}

void ShowCreateDir(Run& run) {
  zeb::CreateDir question(run);
  question.Show(zeb::toolkit::ShowMode::Modal);
  Print("Create=" + Flag(question.Create));
}

void ShowFolderBrowse(Run& run) {
  zeb::frmFolderBrowse browse(run);
  browse.Show(zeb::toolkit::ShowMode::Modal);
  Print("ChangeTheFolder=" + Flag(browse.ChangeTheFolder));
  Print("Cancelled=" + Flag(browse.Cancelled));
  Print("SelectedFolder=" + browse.SelectedFolder);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string argument = Narrow(argv[i]);
    if ((argument == "--lang" || argument == "--type") && i + 1 < argc) {
      int value = std::stoi(Narrow(argv[++i]));
      (argument == "--lang" ? options.languageBase : options.disclaimerType) = value;
    } else if (options.dialog.empty()) {
      options.dialog = argument;
    } else {
      options.flags.push_back(argument);
    }
  }

  dialogs::DialogMachine machine;
  zeb::toolkit::win32::Win32Backend forms;
  Run run(machine, forms);
  zeb::WindowsOf(run);
  PrepareRun(run, options);

  const std::string& dialog = options.dialog;
  if (dialog == "Notice1") {
    ShowNotice1(run, options);
  } else if (dialog == "InstSuccess") {
    ShowInstSuccess(run, options);
  } else if (dialog == "InstallMSG") {
    ShowInstallingWindowOf(run, forms);
  } else if (dialog == "InstallQuestion") {
    ShowInstallQuestion(run, options);
  } else if (dialog == "Disclaimer") {
    ShowDisclaimer(run, options);
  } else if (dialog == "CreateDir") {
    ShowCreateDir(run);
  } else if (dialog == "frmFolderBrowse") {
    ShowFolderBrowse(run);
  } else {
    std::fprintf(stderr, "unknown dialog \"%s\"\n", dialog.c_str());
    return 2;
  }
  return 0;
}
