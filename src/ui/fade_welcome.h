// The splash window: the program's start-up form. Its load runs the first
// stage of start-up; its fade timer changes the background colour step by
// step, and its second timer runs the second stage.
#pragma once

#include <functional>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb {

class Run;

// What the splash window starts: the start-up's two stages.
struct SplashStages {
  std::function<void(Run&)> first;   // run by the load
  std::function<void(Run&)> second;  // run by the second timer
};

class FadeWelcome : public toolkit::Form {
 public:
  explicit FadeWelcome(Run& run, SplashStages stages = {});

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
  SplashStages stages_;
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
};

}  // namespace zeb
