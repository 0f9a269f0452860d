// The classic window's folder controls: the drive list, the folder list,
// the "Selected Folder" text box and Restore Defaults.
#include <cctype>
#include <string>

#include "base/path_parts.h"
#include "core/run.h"
#include "core/run_control.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "ui/drive_folder_lists.h"
#include "ui/install.h"

namespace zeb {
namespace {

char DriveOf(const std::string& path) {
  return path.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
}

}  // namespace

void Install::FillDrives() {
  quiet_ = true;
  Drive1.SetEntries(ReadDriveEntries(run_));
  quiet_ = false;
}

bool Install::ShowFolder(const std::string& folder) {
  quiet_ = true;
  bool shown = FillFolderList(run_, Dir1, folder);
  quiet_ = false;
  return shown;
}

void Install::GoToFolder(const std::string& folder) {
  if (folder.empty()) return;
  quiet_ = true;
  (void)Drive1.SelectDrive(folder);
  quiet_ = false;
  driveLetter_ = Drive1.DriveLetter();
  if (!ShowFolder(folder)) (void)ShowFolder(text::DriveRoot(DriveOf(folder)));
  Dir1.visible = true;
}

// The folder list follows the drive; a drive that cannot be read hides it
// and empties the text box.
void Install::DriveChanged() {
  if (quiet_) return;
  const char letter = Drive1.DriveLetter();
  if (ShowFolder(text::DriveRoot(letter))) {
    driveLetter_ = letter;
    Dir1.visible = true;
    FolderChanged();
    return;
  }
  Dir1.visible = false;
  Text1.text = "";
  ShowNotice(run_, run_.state.LanguageBase == kEnglishBase
                       ? std::string("There is no disk in the drive / device unavailable.")
                       : LoadText(run_, 40));
}

// Opening a folder shows its sub-folders; the text box shows its path.
void Install::FolderChanged() {
  if (quiet_) return;
  const std::string folder = Dir1.path();
  if (!ShowFolder(folder)) return;
  Text1.text = folder;
}

void Install::TextChanged() {
  if (quiet_) return;
  const RunState& state = run_.state;
  if (Text1.text() == run_.install.InitText1) return;
  if (state.InstallType == kPatch && state.UpgradeFolderMode == 3) return;
  if (!state.FolderChangeMessage.empty()) ShowNotice(run_, state.FolderChangeMessage);
  if (state.InstallScope == 2) {
    ShowNotice(run_,
               "Because you are not an Administrator user, it is highly suggested that you "
               "install to the default folder.  If you choose a different folder, the "
               "installation may fail.");
  }
  cmdRestoreDefaults.visible = true;
}

void Install::RestoreDefaults() {
  if (run_.install.DoingTheInstall) return;
  Drive1.enabled = true;
  Dir1.enabled = true;
  Text1.locked = false;
  FillDrives();
  const std::string& initial = run_.install.InitText1;
  std::string folder = initial;
  std::size_t slash = folder.find_last_of('\\');
  if (slash != std::string::npos && slash > 2) folder = folder.substr(0, slash);
  GoToFolder(folder);
  quiet_ = true;
  Text1.text = initial;
  quiet_ = false;
  cmdRestoreDefaults.visible = false;
  SetCaptionsandOptions();
}

}  // namespace zeb
