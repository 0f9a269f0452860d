#include "ui/inst_success.h"

#include "core/run.h"
#include "engine/finish_sequence.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/language_font.h"
#include "ui/installed_sentence.h"

namespace zeb {
namespace {

// The first row under the message: the open-program box, or the restart
// text; OK moves up to it when nothing is offered.
constexpr int kFirstRowTop = 1200;
constexpr int kOkTopBelowBoxes = 2040;
constexpr int kOkTopBelowRestart = 2520;
// From OK's top to the window's bottom: a window with OK in the first row
// is 2580 twips high.
constexpr int kBelowOkTop = 1380;

}  // namespace

InstSuccess::InstSuccess(Run& run) : Form(run.forms, "InstSuccess"), run_(run) {}

void InstSuccess::Design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  icon = toolkit::Picture::IconResource("INFOGRAPHIC");
  width = 6900;
  height = kOkTopBelowBoxes + kBelowOkTop;

  lblMessage.Move(240, 240, 6300, 840);
  lblMessage.wordWrap = true;
  lblMessage.useMnemonic = false;
  lblMessage.SetFont({"MS Sans Serif", 9.75, true, false, false, toolkit::charset::Ansi});
  chkOpenProgram.Move(240, kFirstRowTop, 6300, 300);
  chkOpenReadme.Move(240, kFirstRowTop + 360, 6300, 300);
  lblRestart.Move(240, kFirstRowTop, 6300, 840);
  lblRestart.wordWrap = true;
  lblRestart.useMnemonic = false;
  lblRestart.visible = false;
  chkRestart.Move(240, kFirstRowTop + 900, 6300, 300);
  chkRestart.visible = false;
  cmdOK.Move(2760, kOkTopBelowBoxes, 1215, 375);
  cmdOK.isDefault = true;
}

void InstSuccess::OnLoad() {
  const RunState& state = run_.state;
  caption = LoadText(run_, 30);
  lblMessage.caption = InstalledMessage(run_);
  cmdOK.caption = LoadText(run_, 33);

  int okTop = kOkTopBelowBoxes;
  if (state.settings.miscellaneous.RebootSetting == 1) {
    chkOpenProgram.visible = false;
    chkOpenReadme.visible = false;
    lblRestart.caption = LoadText(run_, 47);
    lblRestart.visible = true;
    chkRestart.caption = LoadText(run_, 41);
    chkRestart.visible = true;
    okTop = kOkTopBelowRestart;
  } else {
    chkOpenProgram.visible = !state.settings.miscellaneous.OpenProgramCommand.empty();
    chkOpenProgram.caption =
        state.LanguageBase == kEnglishBase
            ? "Open the " + state.settings.program.ProgramName + " program when you click OK"
            : LoadText(run_, 32);
    chkOpenProgram.value =
        state.settings.miscellaneous.OpenProgramChecked ? toolkit::kChecked : toolkit::kUnchecked;
    chkOpenReadme.visible = !state.settings.miscellaneous.OpenReadmeFile.empty();
    chkOpenReadme.caption = LoadText(run_, 63);
    chkOpenReadme.value =
        state.settings.miscellaneous.OpenReadmeChecked ? toolkit::kChecked : toolkit::kUnchecked;
    if (!chkOpenProgram.visible() && !chkOpenReadme.visible()) okTop = kFirstRowTop;
  }
  cmdOK.top = okTop;
  height = okTop + kBelowOkTop;
  cmdOK.left = (ScaleWidth() - cmdOK.width()) / 2;
  ApplyLanguageFontToTextControls(run_, *this);
}

// The finishing actions run once; the dialog then hides and its caller
// ends the run.
void InstSuccess::Finish() {
  if (finishing_) return;
  finishing_ = true;
  auto ticked = [](const toolkit::CheckBox& box) { return box.value() == toolkit::kChecked; };
  FinishingChoices choices;
  choices.restartBoxShown = chkRestart.visible();
  choices.restartBoxTicked = ticked(chkRestart);
  choices.openProgramShown = chkOpenProgram.visible();
  choices.openProgramTicked = ticked(chkOpenProgram);
  choices.openReadmeShown = chkOpenReadme.visible();
  choices.openReadmeTicked = ticked(chkOpenReadme);
  choices.hideDialog = [this] { Hide(); };
  FinishSequence(run_, FinishingDialog::SuccessDialog, choices);
  Hide();
}

void InstSuccess::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdOK) Finish();
}

// The close box acts as OK.
void InstSuccess::OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) {
  if (mode != toolkit::UnloadMode::ControlMenu) return;
  cancel = true;
  Finish();
}

void ShowInstSuccess(Run& run, toolkit::Form* owner) {
  InstSuccess dialog(run);
  dialog.Show(toolkit::ShowMode::Modal, owner);
  dialog.Unload();
}

}  // namespace zeb
