// The "installing" window: shown, not modally, by the classic and patch
// Install actions while the installation runs, and closed by them.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

class InstallMSG : public toolkit::Form {
 public:
  explicit InstallMSG(Run& run);

  toolkit::Label lblMessage{*this, "lblMessage"};

 protected:
  void Design() override;
  void OnLoad() override;

 private:
  Run& run_;
};

// Closes the installing window of the run, when one is shown.
void UnloadInstallMSG(Run& run);

}  // namespace zeb
