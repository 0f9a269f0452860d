// The splash window: the program's start-up form. Its load runs the first
// stage of start-up; its fade timer changes the background colour step by
// step, and its second timer runs the second stage.
#pragma once

#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"

namespace zeb {

class Run;

class FadeWelcome : public toolkit::Form {
 public:
  explicit FadeWelcome(Run& run);

  toolkit::Shape shpBorder{*this, "shpBorder"};
  toolkit::Label lblWelcome{*this, "lblWelcome"};          // the upper label
  toolkit::Label lblProgramName{*this, "lblProgramName"};  // the lower label
  toolkit::Timer tmrFade{*this, "tmrFade"};
  toolkit::Timer tmrSecondStage{*this, "tmrSecondStage"};

 protected:
  void Design() override;
  void OnLoad() override;
  void OnTimer(toolkit::Timer& sender) override;

 private:
  void FadeStep();

  Run& run_;
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
};

}  // namespace zeb
