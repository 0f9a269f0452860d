#include "ui/installing_window.h"

#include "core/run.h"
#include "text/catalogue.h"
#include "text/language_font.h"
#include "ui/installation_animation.h"
#include "ui/setup_windows.h"

namespace zeb {
namespace {

// Without the animation the window ends below the message.
constexpr int kHeightWithoutAnimation = 1575;
// Room below the message for the animation (its top 1080, 660 high).
constexpr int kHeightWithAnimation = 2250;

}  // namespace

InstallingWindow::InstallingWindow(Run& run) : Form(run.forms, "InstallMSG"), run_(run) {}

void InstallingWindow::Design() {
  borderStyle = toolkit::BorderStyle::FixedDialog;
  controlBox = false;
  minButton = false;
  maxButton = false;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  mousePointer = toolkit::MousePointer::Hourglass;
  width = 6330;
  height = kHeightWithAnimation;

  lblMessage.Move(120, 240, 6000, 600);
  lblMessage.wordWrap = true;
  lblMessage.useMnemonic = false;
  lblMessage.alignment = toolkit::Alignment::Center;
  lblMessage.mousePointer = toolkit::MousePointer::Hourglass;
  lblMessage.SetFont({"MS Sans Serif", 9.75, true, false, false, toolkit::charset::Ansi});
}

void InstallingWindow::OnLoad() {
  const std::string installing = LoadText(run_, 20) + " " + run_.state.settings.program.ProgramName;
  caption = installing;
  lblMessage.caption = installing + LoadText(run_, 21);
  ApplyLanguageFontToTextControls(run_, *this);
  ApplyLanguageFont(run_, *this);
  toolkit::AnimatedPicture* animation = nullptr;
  if (!run_.state.AnimationOff) {
    animation = AddInstallationAnimation(run_, *this, "Gif89a2", 15, 1080, 6210, 660);
  }
  // Without an animation to play the window closes up below the message.
  if (animation == nullptr) {
    height = kHeightWithoutAnimation;
    run_.install.NoAnimation = true;
    return;
  }
  StartInstallationAnimation(*animation);
}

void ShowInstallingWindowOf(Run& run) {
  SetupWindows& windows = WindowsOf(run);
  windows.installing = std::make_unique<InstallingWindow>(run);
  windows.installing->Show();
}

void CloseInstallingWindowOf(Run& run) {
  if (!WindowsOf(run).installing) return;
  if (auto* animation =
          toolkit::AnimatedPictureOf(WindowsOf(run).installing->FindControl("Gif89a2"))) {
    StopInstallationAnimation(*animation);
  }
  WindowsOf(run).installing->Unload();
  WindowsOf(run).installing.reset();
}

}  // namespace zeb
