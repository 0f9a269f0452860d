// The notice dialog: every message of the setup program, with an icon, a
// word-wrapped message and OK.
#pragma once

#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"

namespace zeb {

class Run;

class Notice1 : public toolkit::Form {
 public:
  explicit Notice1(Run& run);

  toolkit::Image imgIcon{*this, "imgIcon"};
  toolkit::Label lblMessage{*this, "lblMessage"};
  toolkit::CommandButton cmdOK{*this, "cmdOK"};

 protected:
  void Design() override;
  void OnLoad() override;
  void OnClick(toolkit::Control& sender) override;

 private:
  void LayOut();

  Run& run_;
};

}  // namespace zeb
