// The yes/no question before running programs that block the installation
// are closed: may this setup program close them?
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

class InstallQuestion : public toolkit::Form {
 public:
  explicit InstallQuestion(Run& run);

  toolkit::Image imgQuestion{*this, "imgQuestion"};
  toolkit::Label lblMessage{*this, "lblMessage"};
  toolkit::CommandButton cmdYes{*this, "cmdYes"};
  toolkit::CommandButton cmdNo{*this, "cmdNo"};

  // The answer: true for Yes; No and the close box clear it.
  bool ContinueSelected = false;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnClick(toolkit::Control& sender) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;

 private:
  std::string Question();
  void LayOut();

  Run& run_;
};

}  // namespace zeb
