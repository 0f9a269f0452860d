// The create-folder question: the chosen folder does not exist; create it
// and install to it?
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

class CreateDir : public toolkit::Form {
 public:
  explicit CreateDir(Run& run);

  toolkit::Label lblMessage{*this, "lblMessage"};
  toolkit::CommandButton cmdYes{*this, "cmdYes"};
  toolkit::CommandButton cmdNo{*this, "cmdNo"};

  // The answer: true for Yes; No and the close box clear it.
  bool Create = false;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnClick(toolkit::Control& sender) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;

 private:
  Run& run_;
};

}  // namespace zeb
