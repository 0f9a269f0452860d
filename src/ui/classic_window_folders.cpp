// The classic window's folder controls: the drive list, the folder list,
// the "Selected Folder" text box and Restore Defaults.
#include <string>

#include "base/path_parts.h"
#include "core/run.h"
#include "core/run_control.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "ui/drive_folder_lists.h"
#include "ui/classic_window.h"

namespace zeb {
void ClassicWindow::FillDrives() {
  quiet_ = true;
  driveList.SetEntries(ReadDriveEntries(run_));
  quiet_ = false;
}

bool ClassicWindow::ShowFolder(const std::string& folder) {
  quiet_ = true;
  bool shown = FillFolderList(run_, folderList, folder);
  quiet_ = false;
  return shown;
}

void ClassicWindow::GoToFolder(const std::string& folder) {
  if (folder.empty()) return;
  quiet_ = true;
  (void)driveList.SelectDrive(folder);
  quiet_ = false;
  driveLetter_ = driveList.DriveLetter();
  if (!ShowFolder(folder)) (void)ShowFolder(text::DriveRoot(text::DriveLetterOf(folder)));
  folderList.visible = true;
}

// The folder list follows the drive; a drive that cannot be read hides it
// and empties the text box.
void ClassicWindow::DriveChanged() {
  if (quiet_) return;
  const char letter = driveList.DriveLetter();
  if (ShowFolder(text::DriveRoot(letter))) {
    driveLetter_ = letter;
    folderList.visible = true;
    FolderChanged();
    return;
  }
  folderList.visible = false;
  txtFolder.text = "";
  ShowNotice(run_, run_.state.LanguageBase == kEnglishBase
                       ? std::string("There is no disk in the drive / device unavailable.")
                       : LoadText(run_, 40));
}

// Opening a folder shows its sub-folders; the text box shows its path.
void ClassicWindow::FolderChanged() {
  if (quiet_) return;
  const std::string folder = folderList.path();
  if (!ShowFolder(folder)) return;
  txtFolder.text = folder;
}

void ClassicWindow::TextChanged() {
  if (quiet_) return;
  const RunState& state = run_.state;
  if (txtFolder.text() == run_.destination.InitText1) return;
  if (state.InstallType == kPatch && state.settings.program.UpgradeFolderMode == 3) return;
  if (!state.settings.gui.FolderChangeMessage.empty())
    ShowNotice(run_, state.settings.gui.FolderChangeMessage);
  if (state.InstallScope == 2) {
    ShowNotice(run_,
               "Because you are not an Administrator user, it is highly suggested that you "
               "install to the default folder.  If you choose a different folder, the "
               "installation may fail.");
  }
  cmdRestoreDefaults.visible = true;
}

void ClassicWindow::RestoreDefaults() {
  if (run_.install.DoingTheInstall) return;
  driveList.enabled = true;
  folderList.enabled = true;
  txtFolder.locked = false;
  FillDrives();
  const std::string& initial = run_.destination.InitText1;
  std::string folder = initial;
  std::size_t slash = folder.find_last_of('\\');
  if (slash != std::string::npos && slash > 2) folder = folder.substr(0, slash);
  GoToFolder(folder);
  quiet_ = true;
  txtFolder.text = initial;
  quiet_ = false;
  cmdRestoreDefaults.visible = false;
  SetCaptionsandOptions();
}

}  // namespace zeb
