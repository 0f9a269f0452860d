#include "ui/notice1.h"

#include "startup/run.h"
#include "text/catalogue.h"
#include "text/language_font.h"
#include "text/text_rules.h"

namespace zeb {
namespace {

constexpr int kLongMessageWidth = 6612;
constexpr std::size_t kLongMessageCharacters = 40;

}  // namespace

Notice1::Notice1(Run& run) : Form(run.forms, "Notice1"), run_(run) {}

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
}

void Notice1::OnLoad() {
  ClassicWindowState& install = run_.install;
  if (!install.TheCaptionFrmCapt.empty()) {
    caption = install.TheCaptionFrmCapt;
    install.TheCaptionFrmCapt.clear();
  } else {
    caption = LoadText(run_, 22);
  }
  cmdOK.caption = LoadText(run_, 23);
  if (text::CharacterCount(install.TheCaptionLine) > kLongMessageCharacters) {
    lblMessage.width = kLongMessageWidth;
  }
  lblMessage.caption = install.TheCaptionLine;
  ApplyLanguageFontToTextControls(run_, *this);
  LayOut();
}

// OK centred 200 twips below the message; the window as wide as the label
// and its margin, and 600 twips taller than the bottom of OK.
void Notice1::LayOut() {
  int labelRight = lblMessage.left() + lblMessage.width();
  int okTop = lblMessage.top() + lblMessage.height() + 200;
  width = labelRight + 200;
  int inner = ScaleWidth();
  cmdOK.Move((inner - cmdOK.width()) / 2, okTop);
  height = okTop + cmdOK.height() + 600;
}

void Notice1::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdOK) Unload();
}

}  // namespace zeb
