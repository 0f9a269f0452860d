// The wizard's six looks: which button set it uses and how the buttons
// read, where the buttons sit on each screen, and the enlarged layout for
// large screens.
#include <initializer_list>

#include "core/run.h"
#include "text/catalogue.h"
#include "ui/frm_wizard1.h"

namespace zeb {
namespace {

constexpr int kDutchBase = 600;

// The buttons' left edges and tops, normal and enlarged.
struct ButtonPlaces {
  int top, aboutTop;
  int cancelFirst, nextFirst;  // first screen
  int cancelInfo, backInfo;    // information screen
  int cancelInstalling;
};
constexpr ButtonPlaces kFirstSet[2] = {{4740, 4740, 5880, 7080, 4680, 5880, 7080},
                                       {5700, 5725, 7180, 8480, 5880, 7180, 8480}};

void MoveLeft(toolkit::CommandButton& button, int left, int top) {
  button.left = left;
  button.top = top;
}

}  // namespace

toolkit::CommandButton& frmWizard1::NextButton() {
  return look_.secondSet ? cmdGoNext2 : cmdGoNext;
}
toolkit::CommandButton& frmWizard1::BackButton() {
  return look_.secondSet ? cmdGoBack2 : cmdGoBack;
}
toolkit::CommandButton& frmWizard1::CancelButton() {
  return look_.secondSet ? cmdGoEnd2 : cmdGoEnd;
}
toolkit::CommandButton& frmWizard1::FinishButton() {
  return look_.secondSet ? cmdFinish2 : cmdFinish;
}

// The look of the package; the WIZARD3 family hides the first set and sets
// up the second (InitBP).
void frmWizard1::SetUpLook() {
  look_ = LookOf(run_.state);
  // The look's pictures (look_.leftImage, look_.smallImage, unless the
  // package has its own) are loaded once the layout is final (LoadPictures).
  if (look_.themedButtons) {
    for (toolkit::CommandButton* button : {&cmdGoEnd, &cmdGoBack, &cmdGoNext, &cmdFinish}) {
      button->look = toolkit::ButtonLook::Drawn;
    }
  }
  if (!look_.secondSet) return;
  if (look_.buttonPictures) {
    cmdGoEnd2.glyph = toolkit::ButtonGlyph::Cross;
    cmdGoBack2.glyph = toolkit::ButtonGlyph::ArrowLeft;
    cmdGoNext2.glyph = toolkit::ButtonGlyph::ArrowRight;
    cmdFinish2.glyph = toolkit::ButtonGlyph::Tick;
  }
  for (toolkit::CommandButton* button : {&cmdGoEnd, &cmdGoBack, &cmdGoNext, &cmdFinish}) {
    button->visible = false;
  }
  cmdGoEnd2.visible = true;
  cmdGoNext2.visible = true;
}

// The layout scale, kept in HiResolutionScale, and the language's wider
// buttons; on a narrow screen the scope box may cost the "Programs folder"
// box.
void frmWizard1::sethiresscalemode() {
  RunState& state = run_.state;
  const int screenPixels = run_.forms.ScreenSize().width / run_.forms.TwipsPerPixelX();
  const bool allThree =
      state.settings.gui.ProgramsCheckVisible && state.settings.gui.StartMenuCheckVisible && state.settings.gui.DesktopCheckVisible;
  const LayoutScale chosen =
      ChooseLayoutScale(state.settings.gui.HiResolutionScale, screenPixels, !state.LinkScope.empty(), allThree);
  state.settings.gui.HiResolutionScale = static_cast<std::int16_t>(chosen.scale);
  if (chosen.dropProgramsBox) state.settings.gui.ProgramsCheckVisible = false;
  UILangChange = LanguageButtonWidening(state.LanguageBase, chosen.scale);
}

void frmWizard1::EnlargeForHighResolution() {
  const int scale = run_.state.settings.gui.HiResolutionScale;
  if (!IsEnlarged(scale)) return;
  width = 9840;
  height = 6815;
  Shape1.Move(3000, 0, 6795, 5595);
  imgLeft.Move(0, 0, 2999, 5592);
  imgSmall.left = 8420;
  lblMainTitle.Move(3240, 120, 5055, 855);
  lblMainInstructions.Move(3240, 1080, 6315, 735);
  lblInstallPath.Move(3240, 1920, 5920, 315);
  lblChangeSelFolder.Move(7750, 2280, 1410, 285);
  lblMoreInstructions.Move(3240, 2760, 6315, 375);
  txtInfoText.Move(3240, 960, 5920, 3175);
  InfoAgree.Move(3240, 4280, 5915, 480);
  InfoDisagree.Move(3240, 4880, 5915, 480);
  picProgress.Move(3240, 2880, 6315, 375);
  chkFinish.Move(3240, 1920, 6315, 300);
  chkReadme.Move(3240, 2400, 6315, 300);
  lblRestart.Move(3240, 1800, 6315, 975);
  chkReboot.Move(3240, 2880, 6315, 300);
  for (toolkit::CheckBox* box :
       {&chkPrograms, &chkStartMenu, &chkDesktop, &chkAllUsers, &chkCurrentUser}) {
    box->left = 3240;
    box->width = 6315;
  }
  if (scale != 3) return;
  for (toolkit::Control* control :
       std::initializer_list<toolkit::Control*>{&lblMainInstructions, &lblInstallPath,
                                                &lblMoreInstructions, &InfoAgree, &InfoDisagree}) {
    control->fontSize = 12;
  }
  InfoAgree.width = 6315;
  InfoDisagree.width = 6315;
  if (run_.state.LanguageBase == kDutchBase) InfoDisagree.top = 4980;
}

// The buttons of the screen the wizard is at, in their places.
void frmWizard1::PlaceButtons() {
  const bool enlarged = IsEnlarged(run_.state.settings.gui.HiResolutionScale);
  const bool information = WhichScreen == 2 && stage_ == Stage::Choosing;
  toolkit::CommandButton& cancel = CancelButton();
  toolkit::CommandButton& back = BackButton();
  toolkit::CommandButton& next = NextButton();
  toolkit::CommandButton& finish = FinishButton();
  next.isDefault = stage_ == Stage::Choosing;
  finish.isDefault = stage_ == Stage::Finishing;
  if (!look_.secondSet) {
    const ButtonPlaces& at = kFirstSet[enlarged ? 1 : 0];
    cmdAbout.top = at.aboutTop;
    MoveLeft(cancel, information ? at.cancelInfo : at.cancelFirst, at.top);
    MoveLeft(back, at.backInfo, at.top);
    MoveLeft(next, at.nextFirst, at.top);
    MoveLeft(finish, at.nextFirst, at.top);
    if (stage_ == Stage::Installing) cancel.left = at.cancelInstalling;
    return;
  }
  const int u = UILangChange;
  const int buttonTop = enlarged ? 5725 : 4775;
  cmdAbout.top = enlarged ? 5725 : 4740;
  const int backLeft = (enlarged ? 7000 : 5640) - 2 * u;
  const int nextLeft = (enlarged ? 8400 : 6960) - u;
  // Where Cancel goes beside Back on the information screen.
  const int cancelBesideBack = enlarged ? 5600 - 3 * u : backLeft - (1215 + u) - 105;
  MoveLeft(cancel, information ? cancelBesideBack : backLeft, buttonTop);
  MoveLeft(back, backLeft, buttonTop);
  MoveLeft(next, nextLeft, buttonTop);
  MoveLeft(finish, nextLeft, buttonTop);
  if (stage_ == Stage::Installing) cancel.left = nextLeft;
}

void frmWizard1::SetButtonCaptions() {
  const bool enlarged = IsEnlarged(run_.state.settings.gui.HiResolutionScale);
  const std::string cancel = LoadText(run_, 11);
  const std::string back = LoadText(run_, 62);
  const std::string next = LoadText(run_, 61);
  const std::string ok = LoadText(run_, 33);
  cmdGoEnd.caption = cancel;
  cmdGoBack.caption = "< " + back;
  cmdGoNext.caption = next + " >";
  cmdFinish.caption = ok;
  if (!look_.secondSet) return;
  if (look_.buttonPictures) {
    cmdGoEnd2.caption = cancel + "  ";
    cmdGoBack2.caption = back + "  ";
    cmdGoNext2.caption = next + "  ";
    cmdFinish2.caption = ok + "  ";
  } else {
    cmdGoEnd2.caption = cancel;
    cmdGoBack2.caption = (enlarged ? "< " : "<- ") + back;
    cmdGoNext2.caption = next + (enlarged ? " >" : " ->");
    cmdFinish2.caption = ok;
  }
  const double size = run_.state.settings.gui.HiResolutionScale == 3 ? 12 : 10;
  for (toolkit::CommandButton* button : {&cmdGoEnd2, &cmdGoBack2, &cmdGoNext2, &cmdFinish2}) {
    button->width = 1215 + UILangChange;
    button->height = 495;
    button->fontSize = button == &cmdFinish2 ? 12 : size;
  }
}

}  // namespace zeb
