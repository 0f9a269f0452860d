// The classic window as the installation session's front end: its Install
// button starts the session, which asks the window what it needs.
#include <memory>
#include <string>

#include "core/run.h"
#include "session/installation_session.h"
#include "session/prepare_installation.h"
#include "ui/classic_window.h"
#include "ui/create_dir.h"
#include "ui/disclaimer.h"
#include "ui/inst_success.h"
#include "ui/installing_window.h"
#include "ui/link_boxes.h"
#include "ui/setup_windows.h"

namespace zeb {

void ClassicWindow::InstallNow() { zeb::InstallNow(run_, *this); }

std::string ClassicWindow::ChosenFolder() { return txtFolder.text(); }

void ClassicWindow::ShowDisclaimer(const std::string& informationFile) {
  Disclaimer dialog(run_, informationFile);
  dialog.Show(toolkit::ShowMode::Modal, this);
  dialog.Unload();
}

bool ClassicWindow::AskToCreateFolder() {
  CreateDir question(run_);
  question.Show(toolkit::ShowMode::Modal, this);
  const bool create = question.Create;
  question.Unload();
  return create;
}

void ClassicWindow::ShowInstallingWindow() { ShowInstallingWindowOf(run_); }

void ClassicWindow::CloseInstallingWindow() { CloseInstallingWindowOf(run_); }

// The window starts again as it did when it was loaded.
void ClassicWindow::ReturnToFolderChoice() {
  Design();
  PrepareInstallation(run_);
  LoadWindow();
}

std::optional<LinkChoices> ClassicWindow::ChosenLinks() {
  return ChosenLinksOf(run_.state,
                       {chkPrograms, chkStartMenu, chkDesktop, chkAllUsers, chkCurrentUser});
}

void ClassicWindow::ShowSuccess() { ShowInstSuccess(run_, this); }

}  // namespace zeb
