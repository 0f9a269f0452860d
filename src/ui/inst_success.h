// The success dialog at the end of a classic or silent installation: the
// program is installed; open it or its read-me, or restart Windows, when
// the user presses OK.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

class InstSuccess : public toolkit::Form {
 public:
  explicit InstSuccess(Run& run);

  toolkit::Label lblMessage{*this, "lblMessage"};
  toolkit::CheckBox chkOpenProgram{*this, "chkOpenProgram"};
  toolkit::CheckBox chkOpenReadme{*this, "chkOpenReadme"};
  toolkit::Label lblRestart{*this, "lblRestart"};
  // "Do not restart now - I will restart later"
  toolkit::CheckBox chkRestart{*this, "chkRestart"};
  toolkit::CommandButton cmdOK{*this, "cmdOK"};

 protected:
  void Design() override;
  void OnLoad() override;
  void OnClick(toolkit::Control& sender) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;

 private:
  void Finish();

  Run& run_;
  bool finishing_ = false;
};

// Shows the success dialog modally over the owner (none: on its own) and
// unloads it.
void ShowInstSuccess(Run& run, toolkit::Form* owner = nullptr);

}  // namespace zeb
