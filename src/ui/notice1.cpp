#include "ui/notice1.h"

#include <algorithm>
#include <utility>

#include "base/text_rules.h"
#include "core/run.h"
#include "engine/restart_windows.h"
#include "text/catalogue.h"
#include "text/language_font.h"

namespace zeb {
namespace {

constexpr int kLongMessageWidth = 6612;
constexpr std::size_t kLongMessageCharacters = 40;
constexpr int kBelowMessage = 200;
constexpr int kRestartBoxGap = 80;
constexpr int kLogBoxGap = 120;
// The box and the gap before a check box's caption.
constexpr int kCheckMarkWidth = 330;

}  // namespace

Notice1::Notice1(Run& run, std::string message, bool offerRestartLater)
    : Form(run.forms, "Notice1"),
      run_(run),
      message_(std::move(message)),
      offerRestartLater_(offerRestartLater) {}

void Notice1::Design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  showInTaskbar = true;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  width = 5400;
  height = 2400;

  imgIcon.Move(240, 240, 480, 480);
  icon = toolkit::Picture::IconResource("INFOGRAPHIC");
  imgIcon.picture = toolkit::Picture::IconResource("INFOGRAPHIC");
  lblMessage.Move(960, 240, 4080, 300);
  lblMessage.wordWrap = true;
  lblMessage.autoSize = true;
  lblMessage.useMnemonic = false;
  lblMessage.SetFont({"MS Sans Serif", 12, false, false, false, toolkit::charset::Ansi});
  cmdOK.Move(0, 0, 1215, 375);
  cmdOK.isDefault = true;
  cmdOK.isCancel = true;
  chkKeepLog.Move(240, 0, 3000, 375);
  chkKeepLog.visible = false;
  chkKeepLog.value = toolkit::kUnchecked;
  chkRestart.Move(0, 0, 3000, 375);
  chkRestart.visible = false;
  chkRestart.value = toolkit::kUnchecked;
}

void Notice1::OnLoad() {
  caption =
      run_.install.TheCaptionFrmCapt.empty() ? LoadText(run_, 22) : run_.install.TheCaptionFrmCapt;
  cmdOK.caption = LoadText(run_, 23);
  if (text::CharacterCount(message_) > kLongMessageCharacters) lblMessage.width = kLongMessageWidth;
  lblMessage.caption = message_;
  chkKeepLog.visible = run_.state.ReportingInstallFailure && LogLiesInProgramFolder();
  if (chkKeepLog.visible()) chkKeepLog.caption = LoadText(run_, 24);
  chkRestart.visible = offerRestartLater_;
  if (chkRestart.visible()) chkRestart.caption = LoadText(run_, 41);
  ApplyLanguageFontToTextControls(run_, *this);
  LayOut();
}

bool Notice1::LogLiesInProgramFolder() const {
  const RunState& state = run_.state;
  return !state.LogFilePath.empty() && !run_.destination.ProgramPath.empty() &&
         text::EqualsIgnoringCase(state.LogFilePath,
                                  run_.destination.ProgramPath + "\\" + state.LogFileName);
}

int Notice1::CheckBoxWidth(const toolkit::CheckBox& box) const {
  return backend().MeasureText(box.caption(), box.font(), 0).width + kCheckMarkWidth;
}

// OK centred 200 twips below the message; the log box left of OK, the
// restart box 80 twips right of it; the window as wide as the label and its
// margin (wider when a box would not fit), and 600 twips taller than the
// bottom of OK.
void Notice1::LayOut() {
  int labelRight = lblMessage.left() + lblMessage.width();
  int okTop = lblMessage.top() + lblMessage.height() + kBelowMessage;
  int frame = width() - ScaleWidth();
  // A visible box must not be clipped: widen the window so that OK, centred,
  // leaves room for the boxes on its sides.
  int side = 0;
  if (chkKeepLog.visible()) side = std::max(side, chkKeepLog.left() + CheckBoxWidth(chkKeepLog) + kLogBoxGap);
  if (chkRestart.visible()) side = std::max(side, kRestartBoxGap + CheckBoxWidth(chkRestart) + 120);
  width = std::max(labelRight + 200, 2 * side + cmdOK.width() + frame);
  int inner = ScaleWidth();
  int okLeft = (inner - cmdOK.width()) / 2;
  cmdOK.Move(okLeft, okTop);
  if (chkKeepLog.visible()) {
    chkKeepLog.Move(chkKeepLog.left(), okTop, okLeft - kLogBoxGap - chkKeepLog.left(),
                    cmdOK.height());
  }
  if (chkRestart.visible()) {
    chkRestart.Move(okLeft + cmdOK.width() + kRestartBoxGap, okTop, CheckBoxWidth(chkRestart),
                    cmdOK.height());
  }
  height = okTop + cmdOK.height() + 600;
}

// The boxes' choices take effect when the notice is answered: by OK or by
// the close box.
void Notice1::ApplyChoices() {
  if (chkKeepLog.visible()) run_.state.KeepFailedLogProtected = chkKeepLog.value() == toolkit::kChecked;
  if (chkRestart.visible() && chkRestart.value() == toolkit::kUnchecked) RestartWindows(run_);
}

void Notice1::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdOK) {
    ApplyChoices();
    Unload();
  }
}

void Notice1::OnQueryUnload(bool& /*cancel*/, toolkit::UnloadMode mode) {
  if (mode == toolkit::UnloadMode::ControlMenu) ApplyChoices();
}

}  // namespace zeb
