// The wizard's texts in the run's language (SetWizardCaptions), the link
// and scope boxes' places (SetCheckBoxes) and the folder label.
#include <initializer_list>
#include <string>

#include "base/text_rules.h"
#include "core/run.h"
#include "engine/installation_type.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/language_font.h"
#include "ui/frm_wizard1.h"

namespace zeb {
namespace {

constexpr int kPortugueseBase = 700;
constexpr int kTraditionalChineseBase = 1000;
constexpr int kRussianBase = 1200;
// A longer program name gets a smaller title.
constexpr std::size_t kLongTitle = 30;

}  // namespace

void frmWizard1::SetWizardCaptions() {
  const RunState& state = run_.state;
  const int base = state.LanguageBase;
  const std::string program = state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix;
  if (base == kEnglishBase) {
    lblMainInstructions.caption =
        "The wizard will install " + program + " on your computer in the following folder:";
    lblMainTitle.caption = "Welcome to the install wizard for " + program;
    caption = program + " Install";
  } else {
    lblMainInstructions.caption = LoadText(run_, 42);
    caption = program + " " + LoadText(run_, 2);
    lblMainTitle.caption = base == kRussianBase ? LoadText(run_, 3) + " " + state.settings.program.ProgramName
                                                : state.settings.program.ProgramName + " " + LoadText(run_, 3);
  }
  lblMainTitle.fontSize =
      base <= kPortugueseBase && text::CharacterCount(program) > kLongTitle ? 12 : 13.5;
  lblMoreInstructions.caption =
      base == kEnglishBase && look_.secondSet
          ? std::string("When you are ready to install, click the 'Next' button")
          : LoadText(run_, 43);
  lblChangeSelFolder.caption = LoadText(run_, 44);
  chkPrograms.caption = LoadText(run_, 12);
  chkStartMenu.caption = LoadText(run_, 13);
  chkDesktop.caption = LoadText(run_, 14);
  chkCurrentUser.caption = LoadText(run_, 81);
  chkAllUsers.caption = LoadText(run_, 82);
  InfoAgree.caption = LoadText(run_, 45);
  InfoDisagree.caption = LoadText(run_, 46);
  lblRestart.caption = LoadText(run_, 47);
  chkReboot.caption = LoadText(run_, 41);
  chkReadme.caption = LoadText(run_, 63);
  chkFinish.caption = base == kEnglishBase
                          ? "Open the " + state.settings.program.ProgramName + " program when you click OK"
                          : LoadText(run_, 32);
  SetButtonCaptions();

  if (state.InstallType == kPatch) {
    const std::string& found = state.FoundVersionName;
    switch (state.settings.program.UpgradeFolderMode) {
      case 1:
      case 2:
        lblMainInstructions.caption = LoadText(run_, 48) + " " + found + " " + LoadText(run_, 49);
        break;
      case 3:
        lblMainInstructions.caption =
            base == kEnglishBase
                ? "This wizard found " + found +
                      " on your computer in the following folder. It will be upgraded."
                : LoadText(run_, 48) + " " + found + ". " + LoadText(run_, 50);
        ShowFolder(state.FoundProgramFolder);
        break;
      default:
        break;
    }
  }

  if (!NeedsLanguageFont(base)) return;
  // The language's font at 12 points (Russian keeps its font and takes
  // only the size).
  auto twelvePoints = [this](toolkit::Control& control) {
    if (ApplyLanguageFont(run_, control, 12)) control.fontSize = 12;
  };
  for (toolkit::Control* control : controls()) {
    switch (control->kind()) {
      case toolkit::ControlKind::Label:
      case toolkit::ControlKind::CheckBox:
      case toolkit::ControlKind::OptionButton:
      case toolkit::ControlKind::TextBox:
        twelvePoints(*control);
        break;
      default:
        break;
    }
  }
  for (toolkit::CommandButton* button :
       {&cmdFinish, &cmdGoEnd2, &cmdGoBack2, &cmdGoNext2, &cmdFinish2}) {
    twelvePoints(*button);
  }
  if (base == kTraditionalChineseBase) {
    lblChangeSelFolder.fontSize = 12;
    lblInstallPath.fontSize = 12;
    lblMainInstructions.fontSize = 14;
    lblMoreInstructions.fontSize = 14;
    lblMainTitle.fontSize = 16;
  }
}

// The link boxes take rows from the top in the order Programs, Start Menu,
// Desktop; a scope box above them pushes them down; then all move together
// so that the group sits well whatever its size.
void frmWizard1::SetCheckBoxes() {
  const RunState& state = run_.state;
  const int scale = state.settings.gui.HiResolutionScale;
  const bool enlarged = IsEnlarged(scale);
  const bool tallScope = scale == 3 && state.LanguageBase != kEnglishBase;

  int scopeTop = enlarged ? 3280 : 2880;
  if (tallScope) {
    scopeTop = 3480;
    chkAllUsers.height = 560;
    chkCurrentUser.height = 590;
  }
  const std::string scope = text::UpperCase(state.LinkScope);
  chkAllUsers.visible = scope == "ALL";
  chkCurrentUser.visible = scope == "USER";
  if (scope == "ALL") chkAllUsers.value = toolkit::kChecked;
  if (scope == "USER") chkCurrentUser.value = toolkit::kChecked;
  const int shift = scope == "ALL" || scope == "USER" ? (tallScope ? 580 : 240) : 0;

  struct Box {
    toolkit::CheckBox& box;
    bool shown;
    bool ticked;
  };
  const Box boxes[] = {{chkPrograms, state.settings.gui.ProgramsCheckVisible, state.settings.gui.ProgramsCheckValue},
                       {chkStartMenu, state.settings.gui.StartMenuCheckVisible, state.settings.gui.StartMenuCheckValue},
                       {chkDesktop, state.settings.gui.DesktopCheckVisible, state.settings.gui.DesktopCheckValue}};
  const int firstRow = enlarged ? 3520 : 3120;
  constexpr int kRowHeight = 480;
  int shown = 0;
  for (const Box& entry : boxes) {
    entry.box.visible = entry.shown;
    entry.box.value = entry.ticked ? toolkit::kChecked : toolkit::kUnchecked;
    entry.box.top = firstRow + kRowHeight * shown + shift;
    if (entry.shown) ++shown;
  }
  int move = 360;
  if (shown == 1 || (shown == 2 && !enlarged)) move = 200;
  if (shown >= 2 && enlarged) move = 0;
  if (shown == 3 && !enlarged) move = -140;
  chkAllUsers.top = scopeTop + move;
  chkCurrentUser.top = scopeTop + move;
  for (const Box& entry : boxes) entry.box.top = entry.box.top() + move;
}

// The label shows the folder shortened to fit; RealCaption keeps it whole.
void frmWizard1::MakeSureLocLabelFits() {
  if (NeedsLanguageFont(run_.state.LanguageBase)) return;
  lblInstallPath.caption = FitFolderLabel(RealCaption, run_.state.settings.gui.HiResolutionScale);
}

void frmWizard1::ShowFolder(const std::string& folder) {
  RealCaption = folder;
  lblInstallPath.caption = folder;
  MakeSureLocLabelFits();
}

}  // namespace zeb
