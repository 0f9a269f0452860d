#include "ui/frm_folder_browse.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "base/path_parts.h"
#include "core/run.h"
#include "core/run_control.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/language_font.h"
#include "ui/drive_folder_lists.h"

namespace zeb {
namespace {

constexpr int kSpanishBase = 300;
constexpr int kItalianBase = 500;
constexpr int kPortugueseBase = 700;

}  // namespace

std::string DefaultBrowseFolder(Run& run, const std::string& proposed) {
  std::string folder = proposed;
  while (folder.size() > 3 && !FolderExists(run, folder)) {
    std::size_t slash = folder.find_last_of('\\');
    if (slash == std::string::npos || slash < 2) break;
    folder = folder.substr(0, slash == 2 ? 3 : slash);
  }
  if (folder.size() <= 3 && folder.size() >= 2) folder = text::DriveRoot(folder[0]);
  return folder;
}

frmFolderBrowse::frmFolderBrowse(Run& run) : Form(run.forms, "frmFolderBrowse"), run_(run) {}

void frmFolderBrowse::Design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  controlBox = false;
  minButton = false;
  maxButton = false;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  width = 5550;
  height = 5400;

  drvDrive.Move(240, 240, 4950, 315);
  dirFolders.Move(240, 720, 4950, 2880);
  txtFolder.Move(240, 3720, 4950, 315);
  cmdOK.Move(240, 4260, 1455, 375);
  cmdOK.isDefault = true;
  cmdCancel.Move(1860, 4260, 1455, 375);
  cmdCancel.isCancel = true;
  cmdRestore.Move(3480, 4260, 1710, 375);
  cmdRestore.visible = false;
}

void frmFolderBrowse::OnLoad() {
  const int base = run_.state.LanguageBase;
  caption = base == kEnglishBase ? std::string("Select Folder") : LoadText(run_, 9);
  cmdOK.caption = LoadText(run_, 23);
  cmdCancel.caption = LoadText(run_, 11);
  if (base == kSpanishBase || base == kItalianBase || base == kPortugueseBase) cmdCancel.fontSize = 10;
  cmdRestore.caption = LoadText(run_, 15);
  defaultFolder_ = DefaultBrowseFolder(run_, run_.destination.InitText1);
  activated_ = false;
  guardSet_ = false;
  FillDrives();
  ApplyLanguageFontToTextControls(run_, *this);
}

void frmFolderBrowse::FillDrives() { drvDrive.SetEntries(ReadDriveEntries(run_)); }

// The dialog opens at the default: the main window's drive and folder, the
// proposed destination in the text box.
void frmFolderBrowse::OnActivate() {
  if (activated_) return;
  activated_ = true;
  SelectDriveQuietly(defaultFolder_);
  quiet_ = true;
  txtFolder.text = run_.destination.InitText1;
  quiet_ = false;
  SelectedFolder = run_.destination.InitText1;
  (void)LoadTree(defaultFolder_);
  cmdRestore.visible = false;
}

void frmFolderBrowse::SelectDriveQuietly(const std::string& driveOrPath) {
  quiet_ = true;
  (void)drvDrive.SelectDrive(driveOrPath);
  quiet_ = false;
  currentDrive_ = drvDrive.DriveLetter();
}

bool frmFolderBrowse::LoadTree(const std::string& folder) {
  quiet_ = true;
  bool shown = FillFolderList(run_, dirFolders, folder);
  quiet_ = false;
  return shown;
}

bool frmFolderBrowse::GuardActive() {
  return guardSet_ && run_.machine.clock().TickCount() - guardStart_ < kGuardMilliseconds;
}

// Back at the main window's folder: the tree reloads there, and for a
// while its selection events are the reload's, not the user's.
void frmFolderBrowse::RestoreDefaultFolder() {
  SelectDriveQuietly(defaultFolder_);
  quiet_ = true;
  txtFolder.text = run_.destination.InitText1;
  quiet_ = false;
  SelectedFolder = run_.destination.InitText1;
  guardSet_ = true;
  guardStart_ = run_.machine.clock().TickCount();
  (void)LoadTree(defaultFolder_);
}

// A folder chosen in the tree (reload: opened, so the tree shows its
// sub-folders).
void frmFolderBrowse::TreeChosen(bool reload) {
  if (quiet_ || GuardActive()) return;
  int index = dirFolders.listIndex();
  const auto& entries = dirFolders.entries();
  std::string folder = reload || index < 0 || index >= static_cast<int>(entries.size())
                           ? dirFolders.path()
                           : entries[static_cast<std::size_t>(index)].path;
  if (folder.empty()) return;
  txtFolder.text = folder;
  txtFolder.SelectAll();
  SelectedFolder = folder;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(folder[0])));
  if (letter != drvDrive.DriveLetter()) SelectDriveQuietly(folder);
  if (reload) (void)LoadTree(folder);
}

// The user chose another drive: the tree goes to its root; the main
// window's drive brings the default back.
void frmFolderBrowse::DriveChanged() {
  if (quiet_) return;
  char letter = drvDrive.DriveLetter();
  if (!defaultFolder_.empty() &&
      letter == static_cast<char>(std::toupper(static_cast<unsigned char>(defaultFolder_[0])))) {
    RestoreDefaultFolder();
    return;
  }
  if (LoadTree(text::DriveRoot(letter))) {
    currentDrive_ = letter;
    return;
  }
  std::string previous(1, currentDrive_);
  SelectDriveQuietly(previous);
  ShowNotice(run_, run_.state.LanguageBase == kEnglishBase
                       ? std::string("There is no disk in the drive / device unavailable.")
                       : LoadText(run_, 40));
}

void frmFolderBrowse::OnChange(toolkit::Control& sender) {
  if (&sender == &txtFolder) {
    if (quiet_) return;
    SelectedFolder = txtFolder.text();
    if (txtFolder.text() != run_.destination.InitText1) cmdRestore.visible = true;
  } else if (&sender == &dirFolders) {
    TreeChosen(true);
  } else if (&sender == &drvDrive) {
    DriveChanged();
  }
}

void frmFolderBrowse::Close() {
  if (Form* wizard = owner()) {
    wizard->enabled = true;
  }
  Unload();
}

void frmFolderBrowse::OnClick(toolkit::Control& sender) {
  if (&sender == &dirFolders) {
    TreeChosen(false);
  } else if (&sender == &cmdRestore) {
    RestoreDefaultFolder();
  } else if (&sender == &cmdOK) {
    if (txtFolder.text().empty()) {
      ShowNotice(run_, "You must select a folder.");
      return;
    }
    ChangeTheFolder = true;
    Cancelled = false;
    Close();
  } else if (&sender == &cmdCancel) {
    ChangeTheFolder = false;
    Close();
  }
}

}  // namespace zeb
