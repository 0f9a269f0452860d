// The defaults both settings passes restore before they read a section, in
// one list. Every setting not named here keeps the value of the previous
// pass until a line sets it again; both passes read the same lines, so they
// end equal.
#include "definition/parse_settings.h"

namespace zeb {

void RestoreSettingDefaults(Run& run, bool fullPass) {
  RunState& state = run.state;
  Settings& settings = state.settings;
  state.InstallType = kApplication;
  state.UninstallerFileName.clear();
  state.AnimationOff = true;
  // The classic window shows the animation unless SHOWANIMATION: says
  // otherwise, once the early pass found it can be shown.
  if (fullPass && settings.gui.InterfaceType == "CLASSIC" && !state.AnimationUnavailable) {
    state.AnimationOff = false;
  }

  ProgramSettings& program = settings.program;
  program.UpgradeFolderMode = 1;
  program.UninstallSupport = 1;

  InterfaceSettings& gui = settings.gui;
  if (!fullPass) gui.InterfaceType = "WIZARD1";  // GUITYPE: is read on the early pass only
  gui.ProgramsCheckVisible = true;
  gui.DesktopCheckVisible = true;
  gui.StartMenuCheckVisible = false;
  gui.ProgramsCheckValue = true;
  gui.DesktopCheckValue = true;
  gui.StartMenuCheckValue = true;
  gui.LanguageSetting = 0;
  gui.ShowProgressBar = true;
  gui.ShowAnimation.reset();
  gui.HiResolutionScale = 1;
  gui.DisabledLanguages.clear();
  gui.ShowAboutButton = false;

  MiscellaneousSettings& miscellaneous = settings.miscellaneous;
  miscellaneous.KeepLogFile = false;
  miscellaneous.ShowSuccessful = true;
  miscellaneous.AutoKeepExtraFiles = 0;
  miscellaneous.ForceShellUpdate = true;
  miscellaneous.OpenProgramChecked = true;
  miscellaneous.OpenReadmeChecked = true;

  settings.disclaimer.DisclaimerType = 0;
}

}  // namespace zeb
