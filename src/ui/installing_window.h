// The "installing" window: shown, not modally, while the installation
// session runs the installation, and closed by it.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

class InstallingWindow : public toolkit::Form {
 public:
  explicit InstallingWindow(Run& run);

  toolkit::Label lblMessage{*this, "lblMessage"};

 protected:
  void Design() override;
  void OnLoad() override;

 private:
  Run& run_;
};

// Shows the installing window of the run.
void ShowInstallingWindowOf(Run& run);

// Closes the installing window of the run, when one is shown.
void CloseInstallingWindowOf(Run& run);

}  // namespace zeb
