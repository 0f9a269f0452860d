#include "ui/create_dir.h"

#include "core/run.h"
#include "text/catalogue.h"
#include "text/language_font.h"

namespace zeb {

CreateDir::CreateDir(Run& run) : Form(run.forms, "CreateDir"), run_(run) {}

void CreateDir::Design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  startUpPosition = toolkit::StartUpPosition::CenterOwner;
  icon = toolkit::Picture::IconResource("INFOGRAPHIC");
  width = 5640;
  height = 2100;

  lblMessage.Move(240, 240, 5040, 720);
  lblMessage.wordWrap = true;
  lblMessage.useMnemonic = false;
  cmdYes.Move(1440, 1080, 1215, 375);
  cmdYes.isDefault = true;
  cmdNo.Move(2895, 1080, 1215, 375);
}

void CreateDir::OnLoad() {
  caption = LoadText(run_, 16);
  lblMessage.caption = LoadText(run_, 17);
  cmdYes.caption = LoadText(run_, 18);
  cmdNo.caption = LoadText(run_, 19);
  ApplyLanguageFontToTextControls(run_, *this);
}

void CreateDir::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdYes || &sender == &cmdNo) {
    Create = &sender == &cmdYes;
    Hide();
  }
}

// Closing the window answers No.
void CreateDir::OnQueryUnload(bool& /*cancel*/, toolkit::UnloadMode mode) {
  if (mode == toolkit::UnloadMode::ControlMenu) Create = false;
}

}  // namespace zeb
