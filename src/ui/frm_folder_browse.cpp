#include "ui/frm_folder_browse.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "startup/file_checks.h"
#include "startup/run.h"
#include "startup/run_control.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/language_font.h"
#include "text/text_rules.h"

namespace zeb {
namespace {

constexpr int kSpanishBase = 300;
constexpr int kItalianBase = 500;
constexpr int kPortugueseBase = 700;

std::string RootOf(char letter) { return std::string{letter, ':', '\\'}; }

// "c:\Apps\Tools" gives "c:\", "c:\Apps", "c:\Apps\Tools".
std::vector<std::string> FoldersDownTo(const std::string& folder) {
  std::vector<std::string> chain{folder.substr(0, std::min<std::size_t>(3, folder.size()))};
  for (std::size_t at = folder.find('\\', 3); ; at = folder.find('\\', at + 1)) {
    std::string part = folder.substr(0, at);
    if (part.size() > 3) chain.push_back(part);
    if (at == std::string::npos) break;
  }
  return chain;
}

std::string Child(const std::string& folder, const std::string& name) {
  return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

}  // namespace

std::string DefaultBrowseFolder(Run& run, const std::string& proposed) {
  std::string folder = proposed;
  while (folder.size() > 3 && !FolderExists(run, folder)) {
    std::size_t slash = folder.find_last_of('\\');
    if (slash == std::string::npos || slash < 2) break;
    folder = folder.substr(0, slash == 2 ? 3 : slash);
  }
  if (folder.size() <= 3 && folder.size() >= 2) folder = RootOf(folder[0]);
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
  defaultFolder_ = DefaultBrowseFolder(run_, run_.install.InitText1);
  activated_ = false;
  guardSet_ = false;
  FillDrives();
  ApplyLanguageFontToTextControls(run_, *this);
}

void frmFolderBrowse::FillDrives() {
  platform::FileSystem& files = run_.machine.files();
  std::vector<toolkit::DriveList::Entry> entries;
  for (char letter : files.LogicalDrives()) {
    toolkit::DriveList::Entry entry;
    entry.letter = static_cast<char>(letter - 'A' + 'a');
    // Labels of drives that always hold their medium: asking a floppy or CD
    // drive would wait for it, or ask the user for a disk.
    platform::DriveType type = files.GetDriveType(RootOf(letter));
    if (type == platform::DriveType::Fixed || type == platform::DriveType::Remote ||
        type == platform::DriveType::RamDisk) {
      platform::Result<platform::VolumeInformation> volume = files.GetVolumeInformation(RootOf(letter));
      if (volume) entry.label = volume->label;
    }
    entries.push_back(entry);
  }
  drvDrive.SetEntries(std::move(entries));
}

// The dialog opens at the default: the main window's drive and folder, the
// proposed destination in the text box.
void frmFolderBrowse::OnActivate() {
  if (activated_) return;
  activated_ = true;
  SelectDriveQuietly(defaultFolder_);
  quiet_ = true;
  txtFolder.text = run_.install.InitText1;
  quiet_ = false;
  SelectedFolder = run_.install.InitText1;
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
  if (folder.empty()) return false;
  platform::Result<std::vector<platform::DirectoryEntry>> listing =
      run_.machine.files().FindFiles(Child(folder, "*"));
  if (!listing) return false;
  std::vector<toolkit::FolderList::Entry> entries;
  std::vector<std::string> chain = FoldersDownTo(folder);
  for (std::size_t level = 0; level < chain.size(); ++level) {
    entries.push_back({chain[level], static_cast<int>(level)});
  }
  std::vector<std::string> children;
  for (const platform::DirectoryEntry& entry : *listing) {
    if ((entry.attributes & platform::attributes::Directory) == 0 || entry.name == "." ||
        entry.name == "..") {
      continue;
    }
    children.push_back(entry.name);
  }
  std::sort(children.begin(), children.end(), [](const std::string& a, const std::string& b) {
    return text::UpperCase(a) < text::UpperCase(b);
  });
  int childLevel = static_cast<int>(chain.size());
  for (const std::string& name : children) entries.push_back({Child(folder, name), childLevel});
  quiet_ = true;
  dirFolders.SetEntries(std::move(entries));
  dirFolders.path = folder;
  dirFolders.listIndex = static_cast<int>(chain.size()) - 1;
  quiet_ = false;
  return true;
}

bool frmFolderBrowse::GuardActive() {
  return guardSet_ && run_.machine.clock().TickCount() - guardStart_ < kGuardMilliseconds;
}

// Back at the main window's folder: the tree reloads there, and for a
// while its selection events are the reload's, not the user's.
void frmFolderBrowse::RestoreDefaultFolder() {
  SelectDriveQuietly(defaultFolder_);
  quiet_ = true;
  txtFolder.text = run_.install.InitText1;
  quiet_ = false;
  SelectedFolder = run_.install.InitText1;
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
  if (LoadTree(RootOf(letter))) {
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
    if (txtFolder.text() != run_.install.InitText1) cmdRestore.visible = true;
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
