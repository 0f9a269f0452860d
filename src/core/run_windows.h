// The windows of a run as the layers below the interface reach them: the
// notice dialog, the splash window's fade and welcome text, the
// "installing" window and the question about closing running programs. The interface layer attaches
// the real ones when a run starts; a run with none attached shows nothing.
#pragma once

#include <string>

namespace zeb {

class RunWindows {
 public:
  virtual ~RunWindows() = default;

  // True for the interface's own windows; what tools and tests attach in
  // their place answers false. (The programs are built without run-time
  // type information.)
  virtual bool IsInterfaceWindows() const { return false; }

  // Shows the notice dialog with the text, modally.
  virtual void ShowNoticeDialog(const std::string& text) = 0;

  // The splash window's fade timer: a notice pauses it and a stop ends it.
  virtual bool SplashFadeRunning() const = 0;
  virtual void SetSplashFade(bool running) = 0;

  // The caption of the splash window's welcome text; empty without one.
  virtual std::string WelcomeCaption() const = 0;

  // Closes the "installing" window when one is shown.
  virtual void CloseInstallingWindow() = 0;

  // Asks whether this setup program may close the running programs that
  // block the installation; true for Yes. A run without the question
  // leaves them alone.
  virtual bool AskToCloseBlockingPrograms() { return false; }

  // Shows the missing-requirement dialog for the requirement last
  // prepared, modally: true when the component is there afterwards. Every
  // other way out of the dialog ends the run. A run without the dialog
  // returns false.
  virtual bool ShowMissingRequirementDialog() { return false; }

  // Between two phases of the installation: the progress indicator moves
  // `steps` steps (0: it stays) and the user's input runs, so that Cancel
  // can be pressed.
  virtual void InstallationProgress(int /*steps*/) {}
};

}  // namespace zeb
