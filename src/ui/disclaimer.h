// The disclaimer dialog of the classic and patch interfaces: the author's
// disclaimer or information text, which the user accepts by installing or
// refuses by cancelling the setup.
#pragma once

#include <string>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

// Where the disclaimer text goes.
enum class DisclaimerView { Label, TextBox };

// Over 525 characters always the text box, which scrolls. Up to 525:
// DisclaimerUseBy 1 (an information file) the text box unless
// DisclaimerType is 0; DisclaimerUseBy 0 (the inline text) the text box only
// when DisclaimerType is 1.
DisclaimerView ChooseDisclaimerView(int disclaimerUseBy, int disclaimerType,
                                    std::size_t characters);

class Disclaimer : public toolkit::Form {
 public:
  // `informationFile`: the file whose text is shown; empty: the inline
  // disclaimer text.
  Disclaimer(Run& run, std::string informationFile = "");

  toolkit::Label lblTitle{*this, "lblTitle"};
  toolkit::Label lblContent{*this, "lblContent"};
  toolkit::TextBox txtContent{*this, "txtContent"};
  toolkit::Label lblStatement{*this, "lblStatement"};
  toolkit::CommandButton cmdCancel{*this, "cmdCancel"};
  toolkit::CommandButton cmdInstall{*this, "cmdInstall"};

 protected:
  void Design() override;
  void OnLoad() override;
  void OnClick(toolkit::Control& sender) override;
  void OnQueryUnload(bool& cancel, toolkit::UnloadMode mode) override;

 private:
  std::string ReadContent();

  Run& run_;
  std::string informationFile_;
};

}  // namespace zeb
