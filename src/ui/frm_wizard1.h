// The wizard, the default interface: one window whose screens are made by
// showing and hiding controls. The folder-and-options screen, the
// information screen (only with an information text), the installing
// screen with its progress indicator and the finishing screen. It is a
// front end of the installation session: Next on the last screen before
// the installation starts the session, which asks the window for the
// folder, its questions and its screens.
//
// One file per concern:
//   frm_wizard1.cpp           the design, load, first activation, keys, events
//   wizard_screens.cpp        Next, Back, the information screen, the first screen again
//   wizard_installing.cpp     the session's front end: installing, finishing, Cancel
//   wizard_looks.cpp          the six looks: button sets, positions, the large layout
//   wizard_captions.cpp       SetWizardCaptions, SetCheckBoxes, the folder label
//   wizard_pictures.cpp       the left and the small picture
#pragma once

#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "session/front_end.h"
#include "ui/wizard_layout.h"

namespace zeb {

class Run;

class frmWizard1 : public toolkit::Form, public FrontEnd {
 public:
  explicit frmWizard1(Run& run);

  // The picture areas: the left picture, the small picture at the top
  // right, and the white panel behind the content. The pictures are scaled
  // to their areas when the window loads (wizard_pictures.cpp).
  toolkit::Image imgLeft{*this, "imgLeft"};
  toolkit::Shape Shape1{*this, "Shape1"};
  toolkit::Image imgSmall{*this, "imgSmall"};
  toolkit::Label lblMainTitle{*this, "lblMainTitle"};
  toolkit::Label lblMainInstructions{*this, "lblMainInstructions"};
  toolkit::Label lblInstallPath{*this, "lblInstallPath"};
  toolkit::Label lblChangeSelFolder{*this, "lblChangeSelFolder"};
  toolkit::Label lblMoreInstructions{*this, "lblMoreInstructions"};
  toolkit::CheckBox chkPrograms{*this, "chkPrograms"};
  toolkit::CheckBox chkStartMenu{*this, "chkStartMenu"};
  toolkit::CheckBox chkDesktop{*this, "chkDesktop"};
  toolkit::CheckBox chkAllUsers{*this, "chkAllUsers"};
  toolkit::CheckBox chkCurrentUser{*this, "chkCurrentUser"};
  toolkit::TextBox txtInfoText{*this, "txtInfoText"};
  toolkit::OptionButton InfoAgree{*this, "InfoAgree"};
  toolkit::OptionButton InfoDisagree{*this, "InfoDisagree"};
  toolkit::ProgressBar picProgress{*this, "picProgress"};
  toolkit::CheckBox chkFinish{*this, "chkFinish"};
  toolkit::CheckBox chkReadme{*this, "chkReadme"};
  toolkit::Label lblRestart{*this, "lblRestart"};
  toolkit::CheckBox chkReboot{*this, "chkReboot"};
  // The first button set (WIZARD1, WIZARD2) and the About button.
  toolkit::CommandButton cmdGoEnd{*this, "cmdGoEnd"};
  toolkit::CommandButton cmdGoBack{*this, "cmdGoBack"};
  toolkit::CommandButton cmdGoNext{*this, "cmdGoNext"};
  toolkit::CommandButton cmdFinish{*this, "cmdFinish"};
  toolkit::CommandButton cmdAbout{*this, "cmdAbout"};
  // The second button set (the WIZARD3 family); each acts as its twin.
  toolkit::CommandButton cmdGoEnd2{*this, "cmdGoEnd2"};
  toolkit::CommandButton cmdGoBack2{*this, "cmdGoBack2"};
  toolkit::CommandButton cmdGoNext2{*this, "cmdGoNext2"};
  toolkit::CommandButton cmdFinish2{*this, "cmdFinish2"};

  // 1: the folder-and-options screen; 2: the information screen, and also
  // while installing and finishing.
  int WhichScreen = 1;
  // "I do not agree to this" is chosen on the information screen: Next
  // does nothing.
  bool NextLocked = false;
  // The full destination folder; the folder label may show it shortened.
  std::string RealCaption;
  // 0 until the window is first activated.
  int CountTest = 0;
  // Extra width of the second set's buttons for the language, in twips.
  int UILangChange = 0;

  // The look the window was loaded with.
  const WizardLook& look() const { return look_; }

  // Called back by the installation between its phases.
  void UpdateProgBar(int steps);
  void ResetProgBar();

  // The session's front end.
  std::string ChosenFolder() override;
  void ShowDisclaimer(const std::string& informationFile) override;
  bool AskToCreateFolder() override;
  void ShowInstallingWindow() override;
  void CloseInstallingWindow() override;
  std::uint64_t KeepInstallingWindowShown(std::uint64_t took) override;
  void ReturnToFolderChoice() override;
  void ShowSuccess() override;
  std::optional<LinkChoices> ChosenLinks() override;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(toolkit::Control& sender) override;
  void OnKeyDown(int& keyCode, int shiftMask) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;

 private:
  void AddAnimation();

  // wizard_screens.cpp
  void GoNext();
  void GoBack();
  void ChangeFolder();
  void ShowInformationScreen();
  void StartInstallation();
  void ResetObjectsToFirstScreen();
  void ShowFolderScreen(bool shown);
  void Agree(bool agreed);
  void About();

  // wizard_installing.cpp
  void GoEnd();
  void Finish();

  // wizard_looks.cpp
  void SetUpLook();
  void sethiresscalemode();
  void EnlargeForHighResolution();
  void PlaceButtons();
  void SetButtonCaptions();
  toolkit::CommandButton& NextButton();
  toolkit::CommandButton& BackButton();
  toolkit::CommandButton& CancelButton();
  toolkit::CommandButton& FinishButton();

  // wizard_pictures.cpp
  void LoadPictures();

  // wizard_captions.cpp
  void SetWizardCaptions();
  void SetCheckBoxes();
  void MakeSureLocLabelFits();
  void ShowFolder(const std::string& folder);

  Run& run_;
  WizardLook look_;
  // What the installing and finishing screens are at.
  enum class Stage { Choosing, Installing, Finishing, Finished };
  Stage stage_ = Stage::Choosing;
  bool finishing_ = false;  // OK started the finishing actions
  int progressStep_ = 5;    // the indicator's step: negative on the way back
  // The installing screen's animation; none while the animation is off.
  toolkit::AnimatedPicture* animation_ = nullptr;
};

// Loads the wizard into the run and shows it.
void ShowWizard(Run& run);

}  // namespace zeb
