// The wizard's way through its screens before the installation: Next, Back,
// "Change...", the information screen with its agreement, About, and the
// way back to the first screen.
#include <string>

#include "core/file_checks.h"
#include "core/run.h"
#include "core/run_control.h"
#include "engine/installation_type.h"
#include "session/installation_session.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "ui/about_this_install.h"
#include "ui/classic_window.h"
#include "ui/frm_folder_browse.h"
#include "ui/frm_wizard1.h"
#include "ui/information_text.h"
#include "ui/installation_animation.h"
#include "ui/setup_windows.h"

namespace zeb {

// The folder-and-options screen's controls; "Change..." stays hidden when
// an upgrade fixes the folder.
void frmWizard1::ShowFolderScreen(bool shown) {
  const RunState& state = run_.state;
  const bool folderFixed =
      state.InstallType == kPatch && (state.settings.program.UpgradeFolderMode == 2 || state.settings.program.UpgradeFolderMode == 3);
  lblMainInstructions.visible = shown;
  lblInstallPath.visible = shown;
  lblChangeSelFolder.visible = shown && !folderFixed;
  lblMoreInstructions.visible = shown;
  if (shown) {
    SetCheckBoxes();
  } else {
    for (toolkit::CheckBox* box :
         {&chkPrograms, &chkStartMenu, &chkDesktop, &chkAllUsers, &chkCurrentUser}) {
      box->visible = false;
    }
  }
}

void frmWizard1::GoNext() {
  if (NextLocked || stage_ != Stage::Choosing) return;
  // The link phase reads the boxes of the main window.
  if (ClassicWindow* classic = WindowsOf(run_).classic.get()) {
    const std::pair<toolkit::CheckBox*, toolkit::CheckBox*> boxes[] = {
        {&chkPrograms, &classic->chkPrograms},
        {&chkStartMenu, &classic->chkStartMenu},
        {&chkDesktop, &classic->chkDesktop}};
    for (const auto& [own, main] : boxes) {
      if (own->visible()) main->value = own->value();
    }
  }
  if (WhichScreen == 1) {
    const bool information = !InformationFileName(run_).empty() ||
                             !run_.state.settings.disclaimer.DisclaimerText.empty();
    if (information) {
      ShowInformationScreen();
      return;
    }
    WhichScreen = 2;
  }
  StartInstallation();
}

void frmWizard1::ShowInformationScreen() {
  const RunState& state = run_.state;
  const std::string file = InformationFileName(run_);
  std::string information = state.settings.disclaimer.DisclaimerText;
  if (!file.empty()) {
    const std::string path = state.SetupFolder + "\\" + file;
    if (!FileExists(run_, path)) RefuseRun(run_, kMissingInformationFile, kMissingInformationFile);
    information = ReadInformationText(run_, path);
  }
  ShowFolderScreen(false);
  cmdAbout.visible = false;
  BackButton().visible = true;
  NextLocked = !InfoAgree.value();
  if (look_.nextWaitsForAgreement) NextButton().enabled = !NextLocked;
  lblMainTitle.caption = state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix + " " + LoadText(run_, 25);
  txtInfoText.text = information;
  txtInfoText.visible = true;
  InfoAgree.visible = true;
  InfoDisagree.visible = true;
  WhichScreen = 2;
  PlaceButtons();
  if (look_.variant != 1) InfoDisagree.SetFocus();
}

void frmWizard1::Agree(bool agreed) {
  NextLocked = !agreed;
  if (!look_.nextWaitsForAgreement) return;
  NextButton().enabled = agreed;
  if (agreed) NextButton().SetFocus();
}

void frmWizard1::GoBack() {
  if (WhichScreen != 2 || stage_ != Stage::Choosing) return;
  ResetObjectsToFirstScreen();
}

// The first screen as it was at load: "I do not agree to this" chosen
// again, the boxes and captions set anew.
void frmWizard1::ResetObjectsToFirstScreen() {
  run_.install.DoingTheInstall = false;
  stage_ = Stage::Choosing;
  sethiresscalemode();
  EnlargeForHighResolution();
  txtInfoText.visible = false;
  InfoAgree.visible = false;
  InfoDisagree.visible = false;
  InfoDisagree.value = true;
  NextLocked = false;
  for (toolkit::CommandButton* button : {&cmdGoNext, &cmdGoNext2}) button->enabled = true;
  if (animation_ != nullptr) StopInstallationAnimation(*animation_);
  ResetProgBar();
  picProgress.visible = false;
  ShowFolderScreen(true);
  BackButton().visible = false;
  NextButton().visible = true;
  CancelButton().visible = true;
  cmdAbout.visible = run_.state.settings.gui.ShowAboutButton;
  SetWizardCaptions();
  MakeSureLocLabelFits();
  WhichScreen = 1;
  PlaceButtons();
  run_.forms.SetScreenMousePointer(toolkit::MousePointer::Default);
}

// "Change...": the folder dialog, opened at the base folder with the
// proposed destination.
void frmWizard1::ChangeFolder() {
  const RunState& state = run_.state;
  if (!state.settings.gui.FolderChangeMessage.empty()) ShowNotice(run_, state.settings.gui.FolderChangeMessage);
  if (state.InstallScope == 2) {
    ShowNotice(run_,
               "Because you are not an Administrator user, it is highly suggested that you "
               "install to the default folder.  If you choose a different folder, the "
               "installation may fail.");
  }
  frmFolderBrowse browse(run_);
  browse.Show(toolkit::ShowMode::Modal, this);
  const bool changed = browse.ChangeTheFolder && !browse.Cancelled;
  const std::string chosen = browse.SelectedFolder;
  browse.Unload();
  if (!changed) return;
  ShowFolder(chosen.empty() ? run_.destination.InitText1 : chosen);
}

void frmWizard1::About() {
  NextButton().SetFocus();
  ShowAboutText(run_);
}

}  // namespace zeb
