// The patch window: which earlier installation a patch applies to (or why
// nothing can be patched), with Next to apply it and Cancel. It is a front
// end of the installation session: Next starts the session's patch action,
// which asks the window for its disclaimer and its "installing" window.
//
// One file per concern:
//   patch1.cpp            the design, first activation, keys, Cancel and the close box
//   patch1_captions.cpp   SetPatchCaptions and the load: the texts of what was found
//   patch1_next.cpp       Next and the session's front end
#pragma once

#include <cstdint>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "session/front_end.h"

namespace zeb {

class Run;

class Patch1 : public toolkit::Form, public FrontEnd {
 public:
  explicit Patch1(Run& run);

  toolkit::Label lblPatchTitle{*this, "lblPatchTitle"};
  toolkit::Label lblPatchDescriptionTitle{*this, "lblPatchDescriptionTitle"};
  toolkit::Label lblPatchInfo{*this, "lblPatchInfo"};
  toolkit::Label lblPatchInstructions{*this, "lblPatchInstructions"};
  toolkit::CommandButton cmdPatchCancel{*this, "cmdPatchCancel"};
  toolkit::CommandButton cmdPatchNext{*this, "cmdPatchNext"};

  // 0 until the window is first activated.
  int CountTest = 0;

  // The captions of the run's language, its fonts and the buttons' places.
  void SetPatchCaptions();

  // The session's front end.
  std::string ChosenFolder() override;
  void ShowDisclaimer(const std::string& informationFile) override;
  bool AskToCreateFolder() override { return false; }
  void ShowInstallingWindow() override;
  void CloseInstallingWindow() override;
  void ReturnToFolderChoice() override {}
  void ShowSuccess() override {}

 protected:
  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(toolkit::Control& sender) override;
  void OnKeyDown(int& keyCode, int shiftMask) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;

 private:
  // patch1_captions.cpp
  void ShowWhatWasFound();
  void OfferOnlyCancel(const std::string& reason);

  // patch1_next.cpp
  void PatchNext();

  void Cancel();

  Run& run_;
  bool languageMoved_ = false;  // the once-per-window moves of other languages
};

// Loads the patch window into the run and shows it.
void ShowPatchWindow(Run& run);

}  // namespace zeb
