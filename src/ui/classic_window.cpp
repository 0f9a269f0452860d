#include "ui/classic_window.h"

#include "core/run.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "platform/user_interface.h"
#include "session/prepare_installation.h"
#include "ui/about_this_install.h"
#include "ui/fade_welcome.h"
#include "ui/setup_window_keys.h"
#include "ui/setup_windows.h"

namespace zeb {

ClassicWindow::ClassicWindow(Run& run) : Form(run.forms, "Install"), run_(run) {}

void ClassicWindow::Design() {
  borderStyle = toolkit::BorderStyle::FixedSingle;
  maxButton = false;
  keyPreview = true;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  width = 8340;
  height = 6300;

  shpPanel.Move(0, 0, 8400, 1335);
  shpPanel.backStyle = toolkit::BackStyle::Opaque;
  shpPanel.backColor = toolkit::colors::White;
  shpPanel.border = toolkit::ControlBorder::None;
  lblProgramTitle.Move(120, 60, 7950, 495);
  lblProgramTitle.backStyle = toolkit::BackStyle::Transparent;
  lblProgramTitle.useMnemonic = false;
  lblProgramTitle.foreColor = toolkit::colors::DarkBlue;
  lblProgramTitle.SetFont({"MS Sans Serif", 18, true, false, false, toolkit::charset::Ansi});
  lblInstructions.Move(120, 600, 7950, 675);
  lblInstructions.backStyle = toolkit::BackStyle::Transparent;
  lblInstructions.wordWrap = true;
  lblInstructions.useMnemonic = false;

  lblDrive.Move(240, 1440, 3735, 255);
  driveList.Move(240, 1695, 3735, 315);
  lblFolder.Move(240, 2100, 3735, 255);
  folderList.Move(240, 2355, 3735, 2040);
  cmdInstall.Move(4260, 1695, 3735, 1755);
  cmdInstall.isDefault = true;
  cmdInstall.SetFont({"MS Sans Serif", 13.5, true, false, false, toolkit::charset::Ansi});
  cmdCancel.Move(4260, 3900, 3735, 495);
  lblSelectedFolder.Move(240, 4500, 3735, 255);
  txtFolder.Move(240, 4755, 7755, 315);
  txtFolder.foreColor = toolkit::colors::DarkBlue;

  chkPrograms.Move(120, 5220, 2280, 300);
  chkStartMenu.Move(2500, 5220, 2040, 300);
  chkDesktop.Move(4640, 5220, 1680, 300);
  cmdRestoreDefaults.Move(4620, 5190, 2190, 375);
  cmdRestoreDefaults.visible = false;
  chkAllUsers.Move(120, 5680, 7000, 300);
  chkAllUsers.visible = false;
  chkCurrentUser.Move(120, 5680, 7000, 300);
  chkCurrentUser.visible = false;
  lstBlockingIds.visible = false;
  lstBlockingNames.visible = false;

  languageMoved_ = false;
  scopeShown_ = false;
  CountTest = 0;
}

void ClassicWindow::OnLoad() {
  try {
    LoadWindow();
  } catch (const RunTimeError& error) {
    StopWithPreparationError(run_, error);
  }
}

void ClassicWindow::FirstActivation() {
  if (WindowsOf(run_).splash) {
    WindowsOf(run_).splash->Unload();
  }
  IType = run_.state.InstallType;
  SetCaptionsandOptions();
  AddAboutEntry(run_, *this);
}

void ClassicWindow::OnActivate() {
  if (CountTest != 0) return;
  CountTest = 1;
  FirstActivation();
}

void ClassicWindow::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdInstall) {
    InstallNow();
  } else if (&sender == &cmdCancel) {
    if (run_.install.DoingTheInstall) return;
    DiscardLog(run_);
    EndSetupRun(run_);
  } else if (&sender == &cmdRestoreDefaults) {
    RestoreDefaults();
  } else if (&sender == &chkPrograms || &sender == &chkStartMenu || &sender == &chkDesktop ||
             &sender == &chkAllUsers || &sender == &chkCurrentUser) {
    if (!quiet_ && static_cast<toolkit::CheckBox&>(sender).visible()) {
      cmdRestoreDefaults.visible = true;
    }
  }
}

void ClassicWindow::OnChange(toolkit::Control& sender) {
  if (&sender == &driveList) {
    DriveChanged();
  } else if (&sender == &folderList) {
    FolderChanged();
  } else if (&sender == &txtFolder) {
    TextChanged();
  }
}

void ClassicWindow::OnKeyDown(int& keyCode, int shiftMask) {
  if (HandleSetupWindowKeys(run_, keyCode, shiftMask)) keyCode = 0;
}

// The close box is Cancel; while installing it does nothing.
void ClassicWindow::OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) {
  if (mode != toolkit::UnloadMode::ControlMenu) return;
  cancel = true;
  if (run_.install.DoingTheInstall) return;
  DiscardLog(run_);
  EndSetupRun(run_);
}

void ClassicWindow::OnUnload(bool& /*cancel*/) { DiscardLog(run_); }

void LoadInstallWindow(Run& run) {
  if (WindowsOf(run).classic && WindowsOf(run).classic->loaded()) WindowsOf(run).classic->Unload();
  WindowsOf(run).classic = std::make_unique<ClassicWindow>(run);
  WindowsOf(run).classic->Load();
}

}  // namespace zeb
