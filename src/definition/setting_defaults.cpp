// The defaults both settings passes restore before they read a section, in
// one list. Every setting not named here keeps the value of the previous
// pass until a line sets it again; both passes read the same lines, so they
// end equal.
#include "definition/parse_settings.h"

namespace zeb {

void RestoreSettingDefaults(Run& run, bool fullPass) {
  RunState& state = run.state;
  state.InstallType = kApplication;
  if (!fullPass) state.InterfaceType = "WIZARD1";  // GUITYPE: is read on the early pass only
  state.ProgramsCheckVisible = true;
  state.DesktopCheckVisible = true;
  state.StartMenuCheckVisible = false;
  state.ProgramsCheckValue = true;
  state.DesktopCheckValue = true;
  state.StartMenuCheckValue = true;
  state.KeepLogFile = false;
  state.ShowSuccessful = true;
  state.settings.disclaimer.DisclaimerType = 0;
  state.LanguageSetting = 0;
  state.AutoKeepExtraFiles = 0;
  state.ShowProgressBar = true;
  state.AnimationOff = true;
  // The classic window shows the animation unless SHOWANIMATION: says
  // otherwise, once the early pass found it can be shown.
  if (fullPass && state.InterfaceType == "CLASSIC" && !state.AnimationUnavailable) {
    state.AnimationOff = false;
  }
  state.ForceShellUpdate = true;
  state.HiResolutionScale = 1;
  state.DisabledLanguages.clear();
  state.UpgradeFolderMode = 1;
  state.UninstallerFileName.clear();
  state.UninstallSupport = 1;
  state.OpenProgramChecked = true;
  state.OpenReadmeChecked = true;
  state.ShowAboutButton = false;
}

}  // namespace zeb
