#include "ui/disclaimer.h"

#include <string_view>
#include <utility>

#include "base/text_rules.h"
#include "core/run.h"
#include "core/run_control.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/version_info.h"
#include "text/catalogue.h"
#include "text/language_font.h"
#include "ui/information_text.h"

namespace zeb {
namespace {

constexpr std::size_t kLabelCharacters = 525;
constexpr std::size_t kLongTitleCharacters = 18;
constexpr std::size_t kLongButtonCharacters = 15;
// English to Portuguese: the languages whose install button shrinks for a
// long program name.
constexpr int kLastWesternBase = 700;

}  // namespace

DisclaimerView ChooseDisclaimerView(int disclaimerUseBy, int disclaimerType,
                                    std::size_t characters) {
  // A longer text would be cut off in the label, and the user would accept
  // what they cannot read.
  if (characters > kLabelCharacters) return DisclaimerView::TextBox;
  if (disclaimerUseBy == 1) {
    return disclaimerType != 0 ? DisclaimerView::TextBox : DisclaimerView::Label;
  }
  return disclaimerType == 1 ? DisclaimerView::TextBox : DisclaimerView::Label;
}

Disclaimer::Disclaimer(Run& run, std::string informationFile)
    : Form(run.forms, "Disclaimer"), run_(run), informationFile_(std::move(informationFile)) {}

void Disclaimer::Design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  icon = toolkit::Picture::IconResource("INFOGRAPHIC");
  width = 9000;
  height = 6900;

  lblTitle.Move(240, 120, 8400, 660);
  lblTitle.alignment = toolkit::Alignment::Center;
  lblTitle.useMnemonic = false;
  lblTitle.foreColor = toolkit::colors::DarkBlue;
  lblTitle.SetFont({"MS Sans Serif", 24, true, false, true, toolkit::charset::Ansi});
  lblContent.Move(240, 960, 8400, 3720);
  lblContent.wordWrap = true;
  lblContent.useMnemonic = false;
  lblContent.visible = false;
  txtContent.Move(240, 960, 8400, 3720);
  txtContent.multiLine = true;
  txtContent.scrollBars = toolkit::ScrollBars::Vertical;
  txtContent.locked = true;
  txtContent.visible = false;
  lblStatement.Move(240, 4800, 8400, 480);
  lblStatement.wordWrap = true;
  lblStatement.useMnemonic = false;
  lblStatement.alignment = toolkit::Alignment::Center;
  lblStatement.fontBold = true;
  cmdCancel.Move(240, 5460, 2400, 600);
  cmdCancel.isDefault = true;
  cmdInstall.Move(2880, 5460, 5760, 600);
  cmdInstall.SetFont({"MS Sans Serif", 18, true, false, false, toolkit::charset::Ansi});
}

// The text to show: the information file's text or the inline text. A file
// that cannot be read ends the run.
std::string Disclaimer::ReadContent() {
  if (informationFile_.empty()) return run_.state.settings.disclaimer.DisclaimerText;
  return ReadInformationText(run_, informationFile_);
}

void Disclaimer::OnLoad() {
  const RunState& state = run_.state;
  std::string title = state.settings.program.ProgramName +
                      state.settings.program.ProgramVersionSuffix + " " + LoadText(run_, 25);
  caption = title;
  lblTitle.caption = title;
  if (text::CharacterCount(state.settings.program.ProgramName) > kLongTitleCharacters)
    lblTitle.fontSize = 18;
  lblStatement.caption = LoadText(run_, 27);
  cmdCancel.caption = LoadText(run_, 28);
  cmdInstall.caption = LoadText(run_, 29) + " " + state.settings.program.ProgramName;
  if (text::CharacterCount(state.settings.program.ProgramName) > kLongButtonCharacters &&
      state.LanguageBase <= kLastWesternBase) {
    cmdInstall.fontSize = 14;
  }

  std::string content = ReadContent();
  bool inTextBox = ChooseDisclaimerView(informationFile_.empty() ? 0 : 1,
                                        state.settings.disclaimer.DisclaimerType,
                                        text::CharacterCount(content)) == DisclaimerView::TextBox;
  txtContent.visible = inTextBox;
  lblContent.visible = !inTextBox;
  if (inTextBox) {
    txtContent.text = content;
  } else {
    lblContent.caption = content;
  }
  ApplyLanguageFontToTextControls(run_, *this);
}

void Disclaimer::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdInstall) {
    Hide();
  } else if (&sender == &cmdCancel) {
    DiscardLog(run_);
    EndSetupRun(run_);
  }
}

// The close box ends the setup run.
void Disclaimer::OnQueryUnload(bool& /*cancel*/, toolkit::UnloadMode mode) {
  if (mode == toolkit::UnloadMode::ControlMenu) EndSetupRun(run_);
}

}  // namespace zeb
