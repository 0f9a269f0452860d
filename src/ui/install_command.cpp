// The classic window as the installation session's front end: its Install
// button starts the session, which asks the window what it needs.
#include <memory>
#include <string>

#include "core/run.h"
#include "session/installation_session.h"
#include "session/prepare_installation.h"
#include "ui/create_dir.h"
#include "ui/disclaimer.h"
#include "ui/inst_success.h"
#include "ui/install.h"
#include "ui/install_msg.h"
#include "ui/setup_windows.h"

namespace zeb {

void Install::InstallNow() { zeb::InstallNow(run_, *this); }

std::string Install::ChosenFolder() { return Text1.text(); }

void Install::ShowDisclaimer() {
  Disclaimer dialog(run_);
  dialog.Show(toolkit::ShowMode::Modal, this);
  dialog.Unload();
}

bool Install::AskToCreateFolder() {
  CreateDir question(run_);
  question.Show(toolkit::ShowMode::Modal, this);
  const bool create = question.Create;
  question.Unload();
  return create;
}

void Install::ShowInstallingWindow() { ShowInstallMSG(run_); }

void Install::CloseInstallingWindow() { UnloadInstallMSG(run_); }

// The window starts again as it did when it was loaded.
void Install::ReturnToFolderChoice() {
  Design();
  PrepareInstallation(run_);
  LoadWindow();
}

void Install::ShowSuccess() {
  InstSuccess dialog(run_);
  dialog.Show(toolkit::ShowMode::Modal, this);
  dialog.Unload();
}

}  // namespace zeb
