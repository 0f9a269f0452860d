// The setup program's windows of one run: the splash window, the classic
// window, the wizard, the patch window and the "installing" window, and the
// notice dialog the layers below the interface show through the run.
#pragma once

#include <memory>
#include <string>

#include "core/run.h"
#include "core/run_windows.h"

namespace zeb {

class FadeWelcome;
class ClassicWindow;
class frmWizard1;
class InstallingWindow;
class Patch1;

class SetupWindows : public RunWindows {
 public:
  explicit SetupWindows(Run& run);
  ~SetupWindows() override;

  bool IsInterfaceWindows() const override { return true; }

  // The splash window, the program's start-up form.
  std::unique_ptr<FadeWelcome> splash;
  // The "installing" window while an installation runs; empty otherwise.
  std::unique_ptr<InstallingWindow> installing;
  // The classic window `Install`, loaded (hidden) by the second stage in
  // every run; shown for the classic interface.
  std::unique_ptr<ClassicWindow> classic;
  // The wizard, for the wizard interface.
  std::unique_ptr<frmWizard1> wizard;
  // The patch window, for a patch (TYPE:PATCH).
  std::unique_ptr<Patch1> patch;

  void ShowNoticeDialog(const std::string& text) override;
  bool SplashFadeRunning() const override;
  void SetSplashFade(bool running) override;
  std::string WelcomeCaption() const override;
  void CloseInstallingWindow() override;
  bool AskToCloseBlockingPrograms() override;
  bool ShowMissingRequirementDialog() override;
  void InstallationProgress(int steps) override;

 private:
  Run& run_;
};

// The run's setup windows, attached to the run on first use (in place of
// any other windows a test attached).
SetupWindows& WindowsOf(Run& run);

}  // namespace zeb
