#include "ui/close_programs_question.h"

#include "base/text_rules.h"
#include "core/run.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/language_font.h"

namespace zeb {
namespace {

constexpr int kLongMessageWidth = 6300;
constexpr std::size_t kLongMessageCharacters = 40;
constexpr int kButtonGap = 240;

}  // namespace

InstallQuestion::InstallQuestion(Run& run) : Form(run.forms, "InstallQuestion"), run_(run) {}

void InstallQuestion::Design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  icon = toolkit::Picture::IconResource("QUESTIONMARK");
  width = 5400;
  height = 2400;

  imgQuestion.Move(240, 240, 480, 480);
  imgQuestion.picture = toolkit::Picture::IconResource("QUESTIONMARK");
  lblMessage.Move(960, 240, 4080, 300);
  lblMessage.wordWrap = true;
  lblMessage.autoSize = true;
  lblMessage.useMnemonic = false;
  cmdYes.Move(0, 0, 1215, 375);
  cmdYes.isDefault = true;
  cmdNo.Move(0, 0, 1215, 375);
}

std::string InstallQuestion::Question() {
  std::string first;
  if (run_.state.LanguageBase == kEnglishBase) {
    first = run_.state.settings.program.DeclaredInstallType == kPatch
                ? "In order to patch this program, it is important that one or more of your open "
                  "programs be closed."
                : "In order to upgrade this program, it is important that one or more of your "
                  "open programs be closed.";
  } else {
    first = LoadText(run_, 83);
    caption = LoadText(run_, 22);
  }
  return first + "\r\n\r\n" + LoadText(run_, 84) + "\r\n\r\n" + LoadText(run_, 85);
}

void InstallQuestion::OnLoad() {
  caption = run_.state.ApplicationTitle;
  std::string message = Question();
  if (text::CharacterCount(message) > kLongMessageCharacters) lblMessage.width = kLongMessageWidth;
  lblMessage.caption = message;
  cmdYes.caption = LoadText(run_, 18);
  cmdNo.caption = LoadText(run_, 19);
  ApplyLanguageFontToTextControls(run_, *this);
  LayOut();
}

// Both buttons 200 twips below the message, side by side in the middle;
// the window as wide as the label and its margin, and 600 twips taller
// than the bottom of the buttons.
void InstallQuestion::LayOut() {
  width = lblMessage.left() + lblMessage.width() + 200;
  int buttonTop = lblMessage.top() + lblMessage.height() + 200;
  int pair = cmdYes.width() + kButtonGap + cmdNo.width();
  int yesLeft = (ScaleWidth() - pair) / 2;
  cmdYes.Move(yesLeft, buttonTop);
  cmdNo.Move(yesLeft + cmdYes.width() + kButtonGap, buttonTop);
  height = buttonTop + cmdYes.height() + 600;
}

void InstallQuestion::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdYes || &sender == &cmdNo) {
    ContinueSelected = &sender == &cmdYes;
    Hide();
  }
}

// The close box counts as No.
void InstallQuestion::OnQueryUnload(bool& /*cancel*/, toolkit::UnloadMode mode) {
  if (mode == toolkit::UnloadMode::ControlMenu) ContinueSelected = false;
}

}  // namespace zeb
