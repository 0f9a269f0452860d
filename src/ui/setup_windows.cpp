#include "ui/setup_windows.h"

#include "ui/classic_window.h"
#include "ui/close_programs_question.h"
#include "ui/fade_welcome.h"
#include "ui/frm_missing_requirement1.h"
#include "ui/frm_wizard1.h"
#include "ui/installing_window.h"
#include "ui/notice1.h"
#include "ui/patch1.h"

namespace zeb {

SetupWindows::SetupWindows(Run& run) : run_(run) {}

SetupWindows::~SetupWindows() = default;

void SetupWindows::ShowNoticeDialog(const std::string& text) {
  Notice1 notice(run_, text, run_.install.PatchReboot);
  notice.Show(toolkit::ShowMode::Modal);
}

bool SetupWindows::SplashFadeRunning() const { return splash && splash->tmrFade.enabled(); }

void SetupWindows::SetSplashFade(bool running) {
  if (splash) splash->tmrFade.enabled = running;
}

std::string SetupWindows::WelcomeCaption() const {
  return splash ? splash->lblWelcome.caption() : std::string();
}

void SetupWindows::CloseInstallingWindow() { CloseInstallingWindowOf(run_); }

bool SetupWindows::AskToCloseBlockingPrograms() {
  InstallQuestion question(run_);
  question.Show(toolkit::ShowMode::Modal);
  const bool yes = question.ContinueSelected;
  (void)question.Unload();
  return yes;
}

bool SetupWindows::ShowMissingRequirementDialog() {
  frmMissingRequirement1 dialog(run_);
  dialog.Show(toolkit::ShowMode::Modal);
  const bool installed = dialog.Installed;
  (void)dialog.Unload();
  return installed;
}

void SetupWindows::InstallationProgress(int steps) {
  if (wizard && wizard->loaded()) wizard->UpdateProgBar(steps);
}

SetupWindows& WindowsOf(Run& run) {
  if (!run.windows || !run.windows->IsInterfaceWindows()) {
    run.windows = std::make_unique<SetupWindows>(run);
  }
  return static_cast<SetupWindows&>(*run.windows);
}

}  // namespace zeb
