#include "ui/frm_wizard1.h"

#include <memory>

#include "core/run.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "session/prepare_installation.h"
#include "ui/about_this_install.h"
#include "ui/classic_window.h"
#include "ui/fade_welcome.h"
#include "ui/installation_animation.h"
#include "ui/setup_window_keys.h"
#include "ui/setup_windows.h"
#include "upgrade/already_installed.h"

namespace zeb {
namespace {

// The folder label's light blue.
constexpr toolkit::Color kFolderLabelBlue = toolkit::Color::Rgb(216, 232, 255);
constexpr toolkit::Color kLinkBlue = toolkit::Color::Rgb(0, 0, 255);

}  // namespace

frmWizard1::frmWizard1(Run& run) : Form(run.forms, "frmWizard1"), run_(run) {}

// The normal layout; the enlarged one moves and widens from here
// (EnlargeForHighResolution).
void frmWizard1::Design() {
  borderStyle = toolkit::BorderStyle::FixedSingle;
  minButton = false;
  maxButton = false;
  keyPreview = true;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  width = 8505;
  height = 5730;
  backColor = toolkit::colors::ButtonFace;

  imgLeft.Move(0, 0, 2415, 4575);
  imgLeft.stretch = true;
  Shape1.Move(2415, 0, 6015, 4575);
  Shape1.backStyle = toolkit::BackStyle::Opaque;
  Shape1.backColor = toolkit::colors::White;
  Shape1.border = toolkit::ControlBorder::None;
  imgSmall.Move(7680, 120, 615, 615);
  imgSmall.stretch = true;

  lblMainTitle.Move(2640, 120, 4935, 735);
  lblMainTitle.backStyle = toolkit::BackStyle::Transparent;
  lblMainTitle.wordWrap = true;
  lblMainTitle.useMnemonic = false;
  lblMainTitle.SetFont({"MS Sans Serif", 13.5, true, false, false, toolkit::charset::Ansi});
  lblMainInstructions.Move(2640, 960, 5535, 615);
  lblMainInstructions.backStyle = toolkit::BackStyle::Transparent;
  lblMainInstructions.wordWrap = true;
  lblMainInstructions.useMnemonic = false;
  lblInstallPath.Move(2640, 1680, 4935, 285);
  lblInstallPath.backColor = kFolderLabelBlue;
  lblInstallPath.useMnemonic = false;
  lblChangeSelFolder.Move(6840, 2040, 1335, 255);
  lblChangeSelFolder.backStyle = toolkit::BackStyle::Transparent;
  lblChangeSelFolder.foreColor = kLinkBlue;
  lblChangeSelFolder.fontUnderline = true;
  lblChangeSelFolder.mousePointer = toolkit::MousePointer::Hand;
  lblChangeSelFolder.alignment = toolkit::Alignment::Right;
  lblChangeSelFolder.useMnemonic = false;
  lblMoreInstructions.Move(2640, 2400, 5535, 375);
  lblMoreInstructions.backStyle = toolkit::BackStyle::Transparent;
  lblMoreInstructions.wordWrap = true;
  lblMoreInstructions.useMnemonic = false;

  for (toolkit::CheckBox* box :
       {&chkPrograms, &chkStartMenu, &chkDesktop, &chkAllUsers, &chkCurrentUser}) {
    box->Move(2640, 3120, 5535, 300);
    box->backColor = toolkit::colors::White;
  }
  chkAllUsers.visible = false;
  chkCurrentUser.visible = false;

  txtInfoText.Move(2640, 960, 5535, 2535);
  txtInfoText.multiLine = true;
  txtInfoText.scrollBars = toolkit::ScrollBars::Vertical;
  txtInfoText.locked = true;
  txtInfoText.visible = false;
  InfoAgree.Move(2640, 3600, 5535, 300);
  InfoDisagree.Move(2640, 3960, 5535, 300);
  for (toolkit::OptionButton* option : {&InfoAgree, &InfoDisagree}) {
    option->fontBold = true;
    option->backColor = toolkit::colors::White;
    option->visible = false;
  }
  InfoDisagree.value = true;

  picProgress.Move(2640, 2400, 5535, 375);
  picProgress.min = 0;
  picProgress.max = 100;
  picProgress.visible = false;

  chkFinish.Move(2640, 1680, 5535, 300);
  chkReadme.Move(2640, 2160, 5535, 300);
  lblRestart.Move(2640, 1560, 5535, 975);
  lblRestart.wordWrap = true;
  lblRestart.fontBold = true;
  lblRestart.backStyle = toolkit::BackStyle::Transparent;
  lblRestart.useMnemonic = false;
  chkReboot.Move(2640, 2640, 5535, 300);
  for (toolkit::Control* control :
       {static_cast<toolkit::Control*>(&chkFinish), static_cast<toolkit::Control*>(&chkReadme),
        static_cast<toolkit::Control*>(&lblRestart), static_cast<toolkit::Control*>(&chkReboot)}) {
    control->visible = false;
  }
  chkFinish.backColor = toolkit::colors::White;
  chkReadme.backColor = toolkit::colors::White;
  chkReboot.backColor = toolkit::colors::White;

  for (toolkit::CommandButton* button : {&cmdGoEnd, &cmdGoBack, &cmdGoNext, &cmdFinish}) {
    button->Move(7080, 4740, 1095, 375);
  }
  cmdGoEnd.left = 5880;
  cmdGoBack.visible = false;
  cmdFinish.visible = false;
  cmdAbout.Move(2640, 4740, 1095, 375);
  cmdAbout.caption = "About";
  for (toolkit::CommandButton* button : {&cmdGoEnd2, &cmdGoBack2, &cmdGoNext2, &cmdFinish2}) {
    button->Move(6960, 4775, 1215, 495);
    button->visible = false;
  }
  // Next comes before Back in the tab order of both sets.
  int tab = 20;
  for (toolkit::CommandButton* button : {&cmdGoNext, &cmdGoBack, &cmdFinish, &cmdGoEnd, &cmdGoNext2,
                                         &cmdGoBack2, &cmdFinish2, &cmdGoEnd2, &cmdAbout}) {
    button->tabIndex = tab++;
  }

  WhichScreen = 1;
  NextLocked = false;
  CountTest = 0;
  stage_ = Stage::Choosing;
  finishing_ = false;
  progressStep_ = 5;
}

void frmWizard1::OnLoad() {
  RunState& state = run_.state;
  try {
    state.WizardLoaded = true;
    sethiresscalemode();
    WhichScreen = 1;
    AddAboutEntry(run_, *this);
    AddAnimation();
    if (ClassicWindow* classic = WindowsOf(run_).classic.get()) icon = classic->icon();
    SetUpLook();
    ShowFolder(ProposedDestination(run_));
    SetWizardCaptions();
    ShowFolderScreen(true);
    CheckAlreadyInstalled(run_);
    cmdAbout.visible = state.settings.gui.ShowAboutButton;
    EnlargeForHighResolution();
    LoadPictures();
    PlaceButtons();
  } catch (const RunTimeError& error) {
    StopWithPreparationError(run_, error);
  }
}

// The animation of the installing screen, hidden until then. Without a
// picture to play, the progress indicator shows the installation moving.
void frmWizard1::AddAnimation() {
  RunState& state = run_.state;
  animation_ = nullptr;
  if (state.AnimationOff) return;
  const bool enlarged = IsEnlarged(state.settings.gui.HiResolutionScale);
  animation_ = AddInstallationAnimation(run_, *this, "Gif89a1", enlarged ? 2930 : 2430, 2040,
                                        enlarged ? 6635 : 5835, 585);
  if (animation_ == nullptr) {
    state.AnimationOff = true;
    state.settings.gui.ShowProgressBar = true;
  }
}

void frmWizard1::OnActivate() {
  if (CountTest != 0) return;
  CountTest = 1;
  if (WindowsOf(run_).splash) WindowsOf(run_).splash->Unload();
}

void frmWizard1::OnClick(toolkit::Control& sender) {
  if (&sender == &cmdGoNext || &sender == &cmdGoNext2) {
    GoNext();
  } else if (&sender == &cmdGoBack || &sender == &cmdGoBack2) {
    GoBack();
  } else if (&sender == &cmdGoEnd || &sender == &cmdGoEnd2) {
    GoEnd();
  } else if (&sender == &cmdFinish || &sender == &cmdFinish2) {
    Finish();
  } else if (&sender == &cmdAbout) {
    About();
  } else if (&sender == &lblChangeSelFolder) {
    ChangeFolder();
  } else if (&sender == &InfoAgree) {
    Agree(true);
  } else if (&sender == &InfoDisagree) {
    Agree(false);
  }
}

void frmWizard1::OnKeyDown(int& keyCode, int shiftMask) {
  if (HandleSetupWindowKeys(run_, keyCode, shiftMask)) keyCode = 0;
}

// The close box is Cancel.
void frmWizard1::OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) {
  if (mode != toolkit::UnloadMode::ControlMenu) return;
  cancel = true;
  GoEnd();
}

void ShowWizard(Run& run) {
  SetupWindows& windows = WindowsOf(run);
  if (windows.wizard && windows.wizard->loaded()) windows.wizard->Unload();
  windows.wizard = std::make_unique<frmWizard1>(run);
  windows.wizard->Show();
}

}  // namespace zeb
