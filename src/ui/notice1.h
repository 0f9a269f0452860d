// The notice dialog: every message of the setup program, with an icon, a
// word-wrapped message and OK. After a failed installation it offers to
// keep the log in the program folder; after a patch that needs a restart it
// offers to put the restart off.
#pragma once

#include <string>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

class Notice1 : public toolkit::Form {
 public:
  // `offerRestartLater`: a patch that needs a restart was installed.
  Notice1(Run& run, std::string message, bool offerRestartLater = false);

  toolkit::Image imgIcon{*this, "imgIcon"};
  toolkit::Label lblMessage{*this, "lblMessage"};
  toolkit::CommandButton cmdOK{*this, "cmdOK"};
  // "Don't remove Installation LOG file"
  toolkit::CheckBox chkKeepLog{*this, "chkKeepLog"};
  // "Do not restart now - I will restart later"
  toolkit::CheckBox chkRestart{*this, "chkRestart"};

 protected:
  void Design() override;
  void OnLoad() override;
  void OnClick(toolkit::Control& sender) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;

 private:
  bool LogLiesInProgramFolder() const;
  void LayOut();
  int CheckBoxWidth(const toolkit::CheckBox& box) const;
  void ApplyChoices();

  Run& run_;
  std::string message_;
  bool offerRestartLater_;
};

}  // namespace zeb
