// SetCaptionsandOptions: the classic window's captions, the moves of the
// languages other than English, the link boxes' layout and the folder
// controls of an upgrade.
#include <string>

#include "base/text_rules.h"
#include "core/run.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/language_font.h"
#include "ui/classic_window.h"

namespace zeb {
namespace {

constexpr int kGermanBase = 400;
constexpr int kRussianBase = 1200;
// How far the controls move up for a language other than English, and how
// much lower the window becomes.
constexpr int kLanguageMoveUp = 360;
constexpr int kLanguageWindowShrink = 260;
// The link boxes for captions that need two lines.
constexpr int kTallLinkBoxHeight = 492;
constexpr int kLinkBoxLeft = 120;
constexpr int kLinkBoxGap = 100;
// The scope box, the window's growth for it and its move in other languages.
constexpr int kScopeBoxTop = 5680;
constexpr int kScopeBoxGrowth = 400;
constexpr int kScopeBoxLanguageMoveUp = 250;
// Restore Defaults at the top right when all three link boxes are shown.
constexpr int kTopRightLeft = 6940;

}  // namespace

void ClassicWindow::SetCaptionsandOptions() {
  SetCaptions();
  MoveUpForLanguage();
  SetUpScopeBoxes();
  SetUpLinkBoxes();
  ApplyLanguageFontToTextControls(run_, *this);
  ApplyUpgradeFolderMode();
}

void ClassicWindow::SetCaptions() {
  const RunState& state = run_.state;
  caption = state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix + " " +
            LoadText(run_, 2);
  lblProgramTitle.caption = state.LanguageBase == kRussianBase
                                ? LoadText(run_, 3) + " " + state.settings.program.ProgramName
                                : state.settings.program.ProgramName + " " + LoadText(run_, 3);
  lblInstructions.caption = state.LanguageBase == kEnglishBase
                                ? "Select the folder in which you wish to install " +
                                      state.settings.program.ProgramName +
                                      ".  When you are ready, click the 'Install Now' button and " +
                                      state.settings.program.ProgramName + " will be installed."
                                : LoadText(run_, 4);
  lblDrive.caption = LoadText(run_, 7);
  lblFolder.caption = LoadText(run_, 8);
  lblSelectedFolder.caption = LoadText(run_, 9);
  cmdInstall.caption = LoadText(run_, 10);
  cmdCancel.caption = LoadText(run_, 11);
  cmdRestoreDefaults.caption = LoadText(run_, 15);
  chkPrograms.caption = LoadText(run_, 12);
  chkStartMenu.caption = LoadText(run_, 13);
  chkDesktop.caption = LoadText(run_, 14);
  chkCurrentUser.caption = LoadText(run_, 81);
  chkAllUsers.caption = LoadText(run_, 82);
}

// Once per window: the texts of other languages are longer, the window
// gives the instructions less room and closes up.
void ClassicWindow::MoveUpForLanguage() {
  if (run_.state.LanguageBase == kEnglishBase || languageMoved_) return;
  languageMoved_ = true;
  lblInstructions.height = lblInstructions.height() - kLanguageMoveUp;
  toolkit::Control* moved[] = {&shpPanel, &lblDrive,   &lblFolder,      &lblSelectedFolder,       &driveList,
                               &folderList,     &txtFolder,    &cmdInstall,    &cmdCancel,     &chkPrograms,
                               &chkStartMenu, &chkDesktop, &cmdRestoreDefaults};
  for (toolkit::Control* control : moved) control->top = control->top() - kLanguageMoveUp;
  height = height() - kLanguageWindowShrink;
  if (run_.state.LanguageBase == kGermanBase) cmdRestoreDefaults.height = 472;
}

// The link-scope box: chkAllUsers ticked when the links go to all users,
// chkCurrentUser when they go to the current user; the window grows for it
// the first time. Other languages place the boxes higher.
void ClassicWindow::SetUpScopeBoxes() {
  const std::string& scope = run_.state.LinkScope;
  toolkit::CheckBox* offered = scope == "ALL"    ? &chkAllUsers
                               : scope == "USER" ? &chkCurrentUser
                                                 : nullptr;
  quiet_ = true;
  for (toolkit::CheckBox* box : {&chkAllUsers, &chkCurrentUser}) {
    box->visible = box == offered;
    box->top =
        kScopeBoxTop - (run_.state.LanguageBase == kEnglishBase ? 0 : kScopeBoxLanguageMoveUp);
  }
  if (offered != nullptr) {
    offered->value = toolkit::kChecked;
    if (!scopeShown_) {
      scopeShown_ = true;
      height = height() + kScopeBoxGrowth;
    }
  }
  quiet_ = false;
}

void ClassicWindow::SetUpLinkBoxes() {
  const RunState& state = run_.state;
  quiet_ = true;
  struct Box {
    toolkit::CheckBox& box;
    bool shown;
    bool ticked;
    std::size_t longCaption;
  };
  Box boxes[] = {{chkPrograms, state.settings.gui.ProgramsCheckVisible,
                  state.settings.gui.ProgramsCheckValue, 22},
                 {chkStartMenu, state.settings.gui.StartMenuCheckVisible,
                  state.settings.gui.StartMenuCheckValue, 19},
                 {chkDesktop, state.settings.gui.DesktopCheckVisible,
                  state.settings.gui.DesktopCheckValue, 15}};
  bool tall = false;
  numtotalcheckboxes = 0;
  for (Box& entry : boxes) {
    entry.box.visible = entry.shown;
    entry.box.value = entry.ticked ? toolkit::kChecked : toolkit::kUnchecked;
    if (text::CharacterCount(entry.box.caption()) > entry.longCaption) tall = true;
    if (entry.shown) ++numtotalcheckboxes;
  }
  quiet_ = false;
  if (tall) {
    for (Box& entry : boxes) entry.box.height = kTallLinkBoxHeight;
  }
  // Shown boxes sit side by side from the left.
  int nextLeft = kLinkBoxLeft;
  for (Box& entry : boxes) {
    if (!entry.shown) continue;
    entry.box.left = nextLeft;
    nextLeft += entry.box.width() + kLinkBoxGap;
  }
  const bool threeBoxes = numtotalcheckboxes == 3;
  if (threeBoxes) {
    cmdRestoreDefaults.top = 0;
    cmdRestoreDefaults.left = kTopRightLeft;
  }
  if (text::CharacterCount(cmdRestoreDefaults.caption()) > 16) {
    if (threeBoxes) {
      cmdRestoreDefaults.height = 612;
      cmdRestoreDefaults.top = 0;
      cmdRestoreDefaults.left = kTopRightLeft;
    } else {
      cmdRestoreDefaults.width = 3372;
    }
  }
}

// An upgrade names the version it found; UPGRADEFOLDERMODE: 2 fixes the
// folder, 3 fixes it to the earlier version's folder.
void ClassicWindow::ApplyUpgradeFolderMode() {
  const RunState& state = run_.state;
  if (state.InstallType != kPatch) return;
  const std::string found = state.FoundVersionName;
  switch (state.settings.program.UpgradeFolderMode) {
    case 1:
    case 2:
      lblInstructions.caption = LoadText(run_, 48) + " " + found + " " + LoadText(run_, 49);
      if (state.settings.program.UpgradeFolderMode == 2) {
        driveList.enabled = false;
        folderList.enabled = false;
        txtFolder.locked = true;
      }
      break;
    case 3:
      lblInstructions.caption =
          state.LanguageBase == kEnglishBase
              ? "This wizard found " + found +
                    " on your computer in the following folder. It will be upgraded."
              : LoadText(run_, 48) + " " + found + ". " + LoadText(run_, 50);
      GoToFolder(state.FoundProgramFolder);
      quiet_ = true;
      txtFolder.text = state.FoundProgramFolder;
      quiet_ = false;
      driveList.enabled = false;
      folderList.enabled = false;
      txtFolder.locked = true;
      cmdRestoreDefaults.visible = false;
      break;
    default:
      break;
  }
}

}  // namespace zeb
