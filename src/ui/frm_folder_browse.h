// The folder dialog behind the wizard's "Change...": a drive list, the
// folder tree of the chosen drive and a text box with the chosen path, with
// Restore Default to go back to the proposed folder.
#pragma once

#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

class frmFolderBrowse : public toolkit::Form {
 public:
  explicit frmFolderBrowse(Run& run);

  toolkit::DriveList drvDrive{*this, "drvDrive"};
  toolkit::FolderList dirFolders{*this, "dirFolders"};
  toolkit::TextBox txtFolder{*this, "txtFolder"};
  toolkit::CommandButton cmdOK{*this, "cmdOK"};
  toolkit::CommandButton cmdCancel{*this, "cmdCancel"};
  toolkit::CommandButton cmdRestore{*this, "cmdRestore"};

  // True until OK.
  bool Cancelled = true;
  // OK: the caller takes SelectedFolder as the new destination.
  bool ChangeTheFolder = false;
  std::string SelectedFolder;

  // How long tree selections are ignored after the tree was reloaded at
  // the default folder, in milliseconds.
  static constexpr std::uint64_t kGuardMilliseconds = 4000;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(toolkit::Control& sender) override;
  void OnChange(toolkit::Control& sender) override;

 private:
  void FillDrives();
  // Shows the folder and the folders around it; false when it cannot be read.
  bool LoadTree(const std::string& folder);
  void RestoreDefaultFolder();
  void TreeChosen(bool reload);
  void DriveChanged();
  void SelectDriveQuietly(const std::string& driveOrPath);
  bool GuardActive();
  void Close();

  Run& run_;
  std::string defaultFolder_;
  char currentDrive_ = 0;
  bool activated_ = false;
  bool quiet_ = false;  // changes made by the dialog itself, not the user
  bool guardSet_ = false;
  std::uint64_t guardStart_ = 0;
};

// The folder the tree opens at: the deepest existing folder of the
// proposed destination, or its drive's root.
std::string DefaultBrowseFolder(Run& run, const std::string& proposed);

}  // namespace zeb
