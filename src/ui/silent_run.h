// A silent run ("/SILENT", "/VERYSILENT") as a front end of the installation
// session: no window of its own; it installs to the proposed destination (a
// patch: to the earlier installation's folder), creates a missing folder
// without asking, and shows only what a silent run
// shows (the "installing" window at the first level, the success dialog
// when a restart is due).
#pragma once

#include <string>

#include "core/run.h"
#include "session/front_end.h"

namespace zeb {

class SilentRun : public FrontEnd {
 public:
  explicit SilentRun(Run& run) : run_(run) {}

  // Closes the splash window and runs the installation session to the end
  // of the run.
  [[noreturn]] void Install();

  // A silent patch: closes the splash window, refuses (with the reason in
  // the error-return file) a patch that finds nothing to patch or finds
  // itself applied, and otherwise does what the patch window's Next does.
  [[noreturn]] void ApplyPatch();

  std::string ChosenFolder() override;
  void ShowDisclaimer(const std::string& /*informationFile*/) override {}
  bool AskToCreateFolder() override { return true; }
  void ShowInstallingWindow() override;
  void CloseInstallingWindow() override;
  void ReturnToFolderChoice() override {}
  void ShowSuccess() override;

 private:
  Run& run_;
};

}  // namespace zeb
