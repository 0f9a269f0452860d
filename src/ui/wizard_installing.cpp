// The wizard as the installation session's front end: Next on its last
// screen starts the session, which asks the window for the folder and its
// questions, turns it into the installing screen while the installation
// runs and into the finishing screen at the end. Cancel ends the run before
// the installation and asks for its cancelling while it runs.
#include <string>

#include "base/text_rules.h"
#include "core/run.h"
#include "core/run_control.h"
#include "engine/cancel_request.h"
#include "engine/finish_sequence.h"
#include "requirements/web_page.h"
#include "session/installation_session.h"
#include "session/prepare_installation.h"
#include "text/catalogue.h"
#include "ui/classic_window.h"
#include "ui/create_dir.h"
#include "ui/frm_wizard1.h"
#include "ui/installation_animation.h"
#include "ui/installed_sentence.h"
#include "ui/link_boxes.h"

namespace zeb {
namespace {

constexpr int kProgressStep = 5;
constexpr int kFinishingTitleHeight = 1095;

}  // namespace

// The information screen (when there was one) came before: the session has
// nothing left to show.
void frmWizard1::ShowDisclaimer(const std::string& /*informationFile*/) {}

std::optional<LinkChoices> frmWizard1::ChosenLinks() {
  return ChosenLinksOf(run_.state,
                       {chkPrograms, chkStartMenu, chkDesktop, chkAllUsers, chkCurrentUser});
}

void frmWizard1::StartInstallation() {
  ShowFolderScreen(false);
  txtInfoText.visible = false;
  InfoAgree.visible = false;
  InfoDisagree.visible = false;
  BackButton().visible = false;
  NextButton().visible = false;
  cmdAbout.visible = false;
  zeb::InstallNow(run_, *this);
  // The session returns only when the user is to choose again.
  ResetObjectsToFirstScreen();
}

std::string frmWizard1::ChosenFolder() { return RealCaption; }

bool frmWizard1::AskToCreateFolder() {
  CreateDir question(run_);
  question.Show(toolkit::ShowMode::Modal, this);
  const bool create = question.Create;
  question.Unload();
  return create;
}

// The installing screen: the title says what is installed, the progress
// indicator moves, and only Cancel is left.
void frmWizard1::ShowInstallingWindow() {
  const RunState& state = run_.state;
  stage_ = Stage::Installing;
  // The second line is string +21 from its third character: the full stop
  // that ends the name's sentence elsewhere is not wanted here.
  const std::string pleaseWait = LoadText(run_, 21);
  lblMainTitle.caption = LoadText(run_, 20) + " " + state.settings.program.ProgramName + "\n" +
                         pleaseWait.substr(text::LeftCharacters(pleaseWait, 2).size());
  ResetProgBar();
  picProgress.visible = state.settings.gui.ShowProgressBar;
  if (animation_ != nullptr && !state.AnimationOff) {
    // The white panel and the pictures show through the animation.
    animation_->glass = true;
    StartInstallationAnimation(*animation_);
  }
  NextButton().visible = false;
  BackButton().visible = false;
  cmdAbout.visible = false;
  toolkit::CommandButton& cancel = CancelButton();
  cancel.visible = true;
  cancel.enabled = true;
  PlaceButtons();
}

// A short installation keeps the installing screen 1 second more (3 with
// the animation), a very short one another second; the progress indicator
// takes a last step and stays a second longer.
std::uint64_t frmWizard1::KeepInstallingWindowShown(std::uint64_t took) {
  if (took >= 3000) return 0;
  std::uint64_t more = run_.state.AnimationOff ? 1000 : 3000;
  if (took < 1500) more += 1000;
  if (picProgress.visible()) {
    UpdateProgBar(1);
    more += 1000;
  }
  return more;
}

void frmWizard1::CloseInstallingWindow() {
  if (animation_ != nullptr) StopInstallationAnimation(*animation_);
  picProgress.visible = false;
  ResetProgBar();
}

// Files of the package already lie in the folder: the preparation runs
// again, the main window is loaded anew, and the wizard starts over at its
// first screen.
void frmWizard1::ReturnToFolderChoice() {
  PrepareInstallation(run_);
  LoadInstallWindow(run_);
}

// The finishing screen; returns when the user confirmed it (or closed the
// window).
void frmWizard1::ShowSuccess() {
  const RunState& state = run_.state;
  stage_ = Stage::Finishing;
  CancelButton().visible = false;
  FinishButton().visible = true;
  const bool restart = state.settings.miscellaneous.RebootSetting == 1;
  chkFinish.visible = !restart && !state.settings.miscellaneous.OpenProgramCommand.empty();
  chkFinish.value = state.settings.miscellaneous.OpenProgramChecked ? toolkit::kChecked : toolkit::kUnchecked;
  chkReadme.visible = !restart && !state.settings.miscellaneous.OpenReadmeFile.empty();
  chkReadme.value = state.settings.miscellaneous.OpenReadmeChecked ? toolkit::kChecked : toolkit::kUnchecked;
  lblRestart.visible = restart;
  chkReboot.visible = restart;
  lblMainTitle.caption = InstalledMessage(run_);
  // The sentence takes up to three lines; the boxes start lower.
  lblMainTitle.height = kFinishingTitleHeight;
  PlaceButtons();
  FinishButton().SetFocus();
  run_.forms.RunMessageLoopUntil([this] { return stage_ == Stage::Finished; });
}

// OK on the finishing screen: the finishing actions, once.
void frmWizard1::Finish() {
  if (stage_ != Stage::Finishing || finishing_) return;
  finishing_ = true;
  auto ticked = [](const toolkit::CheckBox& box) { return box.value() == toolkit::kChecked; };
  FinishingChoices choices;
  choices.restartBoxShown = chkReboot.visible();
  choices.restartBoxTicked = ticked(chkReboot);
  choices.openProgramShown = chkFinish.visible();
  choices.openProgramTicked = ticked(chkFinish);
  choices.openReadmeShown = chkReadme.visible();
  choices.openReadmeTicked = ticked(chkReadme);
  choices.hideDialog = [this] { Hide(); };
  FinishSequence(run_, FinishingDialog::Wizard, choices);
  if (!choices.restartBoxShown) FinishButton().enabled = false;
  stage_ = Stage::Finished;
}

// Cancel, and the close box. Before the installation it ends the run
// without a question; while the installation runs it asks for the
// installation to be cancelled, which the installation does between its
// phases; on the finishing screen it ends the run.
void frmWizard1::GoEnd() {
  switch (stage_) {
    case Stage::Installing:
      if (RequestCancel(run_)) {
        CancelButton().visible = false;
        CancelButton().enabled = false;
      }
      return;
    case Stage::Finishing:
      OpenUrlInBrowser(run_, run_.state.settings.miscellaneous.OpenUrlOnInstall,
                       run_.state.facts.TempFolder, -1);
      stage_ = Stage::Finished;
      return;
    case Stage::Finished:
      return;
    case Stage::Choosing:
      // A question of the session is open: it answers first.
      if (run_.install.DoingTheInstall) return;
      DiscardLog(run_);
      EndSetupRun(run_);
  }
}

void frmWizard1::UpdateProgBar(int steps) {
  for (int i = 0; i < steps && picProgress.visible(); ++i) {
    int value = picProgress.value() + progressStep_;
    if (value >= picProgress.max()) {
      value = picProgress.max();
      progressStep_ = -kProgressStep;
    } else if (value <= picProgress.min()) {
      value = picProgress.min();
      progressStep_ = kProgressStep;
    }
    picProgress.value = value;
  }
  // The user's input runs, Cancel among it.
  run_.forms.PumpMessages();
}

void frmWizard1::ResetProgBar() {
  picProgress.value = picProgress.min();
  progressStep_ = kProgressStep;
}

}  // namespace zeb
