// The classic window: drive list, folder list, the selected folder, the link
// boxes and a large "Install Now!" button. It is shown for GUITYPE:CLASSIC
// and is a front end of the installation session: its Install button starts
// the session, which asks the window for the folder, its questions and its
// dialogs.
//
// One file per concern:
//   classic_window.cpp           the design, first activation, keys, Cancel, events
//   classic_window_load.cpp      the load: lists, captions and text box
//   classic_window_captions.cpp  SetCaptionsandOptions: captions and layout rules
//   classic_window_folders.cpp   the drive and folder lists, the text box, Restore Defaults
//   classic_window_install.cpp   the Install button and the session's front end
#pragma once

#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "session/front_end.h"

namespace zeb {

class Run;

class ClassicWindow : public toolkit::Form, public FrontEnd {
 public:
  explicit ClassicWindow(Run& run);

  toolkit::Shape shpPanel{*this, "shpPanel"};  // the white panel behind the title
  toolkit::Label lblProgramTitle{*this, "lblProgramTitle"};
  toolkit::Label lblInstructions{*this, "lblInstructions"};
  toolkit::Label lblDrive{*this, "Label3"};  // "Drive:"
  toolkit::DriveList driveList{*this, "Drive1"};
  toolkit::Label lblFolder{*this, "Label4"};  // "Folder:"
  toolkit::FolderList folderList{*this, "Dir1"};
  toolkit::Label lblSelectedFolder{*this, "Label2"};  // "Selected Folder:"
  toolkit::TextBox txtFolder{*this, "Text1"};
  toolkit::CommandButton cmdInstall{*this, "Command1"};  // Install Now!
  toolkit::CommandButton cmdCancel{*this, "Command2"};  // Cancel
  toolkit::CheckBox chkPrograms{*this, "chkPrograms"};
  toolkit::CheckBox chkStartMenu{*this, "chkStartMenu"};
  toolkit::CheckBox chkDesktop{*this, "chkDesktop"};
  toolkit::CheckBox chkAllUsers{*this, "chkAllUsers"};
  toolkit::CheckBox chkCurrentUser{*this, "chkCurrentUser"};
  toolkit::CommandButton cmdRestoreDefaults{*this, "cmdRestoreDefaults"};
  // The ids and names of running processes that block the installation.
  toolkit::ListBox lstBlockingIds{*this, "List6"};
  toolkit::ListBox lstBlockingNames{*this, "List7"};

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
  void ShowDisclaimer(const std::string& informationFile) override;
  bool AskToCreateFolder() override;
  void ShowInstallingWindow() override;
  void CloseInstallingWindow() override;
  void ReturnToFolderChoice() override;
  std::optional<LinkChoices> ChosenLinks() override;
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
  // classic_window_load.cpp
  void LoadWindow();

  // classic_window_captions.cpp
  void SetCaptions();
  void MoveUpForLanguage();
  void SetUpLinkBoxes();
  void SetUpScopeBoxes();
  void ApplyUpgradeFolderMode();

  // classic_window_folders.cpp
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
