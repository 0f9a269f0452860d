#include "ui/silent_run.h"

#include "core/run_control.h"
#include "session/installation_session.h"
#include "session/patch_session.h"
#include "session/prepare_installation.h"
#include "ui/fade_welcome.h"
#include "ui/inst_success.h"
#include "ui/installing_window.h"
#include "ui/setup_windows.h"

namespace zeb {

void SilentRun::Install() {
  SetupWindows& windows = WindowsOf(run_);
  if (windows.splash) windows.splash->Unload();
  InstallNow(run_, *this);
  EndSetupRun(run_);
}

void SilentRun::ApplyPatch() {
  SetupWindows& windows = WindowsOf(run_);
  if (windows.splash) windows.splash->Unload();
  RefuseUnpatchableSilently(run_, FindPatchTarget(run_));
  zeb::ApplyPatch(run_, *this);
  EndSetupRun(run_);
}

std::string SilentRun::ChosenFolder() {
  // An unattended run installs where "/DIR=" says.
  const std::string& folder = run_.state.switches.installFolder;
  return folder.empty() ? ProposedDestination(run_) : folder;
}

void SilentRun::ShowInstallingWindow() { ShowInstallingWindowOf(run_); }

void SilentRun::CloseInstallingWindow() { CloseInstallingWindowOf(run_); }

void SilentRun::ShowSuccess() { ShowInstSuccess(run_); }

}  // namespace zeb
