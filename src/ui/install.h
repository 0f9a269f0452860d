// The classic window: drive list, folder list, the selected folder, the link
// boxes and a large "Install Now!" button. It is shown for GUITYPE:CLASSIC
// and is a front end of the installation session: its Install button starts
// the session, which asks the window for the folder, its questions and its
// dialogs.
//
// One file per concern:
//   install.cpp           the design, first activation, keys, Cancel, events
//   install_load.cpp      the load: the shared preparation, then lists and text box
//   install_captions.cpp  SetCaptionsandOptions: captions and layout rules
//   install_folders.cpp   the drive and folder lists, the text box, Restore Defaults
//   install_command.cpp   the Install button and the front end's answers
#pragma once

#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "session/front_end.h"

namespace zeb {

class Run;

class Install : public toolkit::Form, public FrontEnd {
 public:
  explicit Install(Run& run);

  toolkit::Shape shpPanel{*this, "shpPanel"};  // the white panel behind the title
  toolkit::Label lblProgramTitle{*this, "lblProgramTitle"};
  toolkit::Label lblInstructions{*this, "lblInstructions"};
  toolkit::Label Label3{*this, "Label3"};  // "Drive:"
  toolkit::DriveList Drive1{*this, "Drive1"};
  toolkit::Label Label4{*this, "Label4"};  // "Folder:"
  toolkit::FolderList Dir1{*this, "Dir1"};
  toolkit::Label Label2{*this, "Label2"};  // "Selected Folder:"
  toolkit::TextBox Text1{*this, "Text1"};
  toolkit::CommandButton Command1{*this, "Command1"};  // Install Now!
  toolkit::CommandButton Command2{*this, "Command2"};  // Cancel
  toolkit::CheckBox chkPrograms{*this, "chkPrograms"};
  toolkit::CheckBox chkStartMenu{*this, "chkStartMenu"};
  toolkit::CheckBox chkDesktop{*this, "chkDesktop"};
  toolkit::CheckBox chkAllUsers{*this, "chkAllUsers"};
  toolkit::CheckBox chkCurrentUser{*this, "chkCurrentUser"};
  toolkit::CommandButton cmdRestoreDefaults{*this, "cmdRestoreDefaults"};
  // The ids and names of running processes that block the installation.
  toolkit::ListBox List6{*this, "List6"};
  toolkit::ListBox List7{*this, "List7"};

  // The installation type remembered at first activation.
  std::string IType;
  // 0 until the window is first activated.
  int CountTest = 0;
  // Link boxes shown by the last SetCaptionsandOptions.
  int numtotalcheckboxes = 0;

  // Captions and check-box set-up; at load, first activation and Restore
  // Defaults.
  void SetCaptionsandOptions();
  // What the first activation does.
  void FirstActivation();
  // The Install button's action: the installation session.
  void InstallNow();

  // The session's front end.
  std::string ChosenFolder() override;
  void ShowDisclaimer() override;
  bool AskToCreateFolder() override;
  void ShowInstallingWindow() override;
  void CloseInstallingWindow() override;
  void ReturnToFolderChoice() override;
  void ShowSuccess() override;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(toolkit::Control& sender) override;
  void OnChange(toolkit::Control& sender) override;
  void OnKeyDown(int& keyCode, int shiftMask) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;
  void OnUnload(bool& cancel) override;

 private:
  // install_load.cpp
  void LoadWindow();

  // install_captions.cpp
  void SetCaptions();
  void MoveUpForLanguage();
  void SetUpLinkBoxes();
  void SetUpScopeBoxes();
  void ApplyUpgradeFolderMode();

  // install_folders.cpp
  void FillDrives();
  bool ShowFolder(const std::string& folder);
  void DriveChanged();
  void FolderChanged();
  void TextChanged();
  void RestoreDefaults();
  // Moves drive list, folder list and text box to the folder, quietly.
  void GoToFolder(const std::string& folder);

  Run& run_;
  bool languageMoved_ = false;  // the once-per-window moves of other languages
  bool scopeShown_ = false;     // the window grew for the scope box
  bool quiet_ = false;          // changes made by the window itself, not the user
  char driveLetter_ = 0;        // the drive the folder list shows
};

// Loads the classic window (hidden) into the run; its load may end the run.
void LoadInstallWindow(Run& run);

}  // namespace zeb
