#include "ui/fade_welcome.h"

#include <utility>

#include "core/run.h"

namespace zeb {
namespace {

constexpr int kWidth = 6375;
constexpr int kHeight = 2655;

void DesignLabel(toolkit::Label& label, int top, int width) {
  label.Move(0, top, width, 600);
  label.alignment = toolkit::Alignment::Center;
  label.backStyle = toolkit::BackStyle::Transparent;
  label.foreColor = toolkit::colors::Yellow;
  label.SetFont({"Arial", 24, true, false, false, toolkit::charset::Ansi});
}

}  // namespace

FadeWelcome::FadeWelcome(Run& run, SplashStages stages)
    : Form(run.forms, "FadeWelcome"), run_(run), stages_(std::move(stages)) {}

void FadeWelcome::Design() {
  caption = "";
  controlBox = false;
  minButton = false;
  maxButton = false;
  borderStyle = toolkit::BorderStyle::FixedSingle;
  showInTaskbar = false;
  startUpPosition = toolkit::StartUpPosition::CenterScreen;
  width = kWidth;
  height = kHeight;
  backColor = toolkit::colors::ButtonFace;

  int inner = ScaleWidth();
  shpBorder.Move(0, 0, inner, ScaleHeight());
  shpBorder.borderWidth = 3;
  DesignLabel(lblWelcome, 795, inner);
  lblWelcome.caption = "Welcome to";
  DesignLabel(lblProgramName, 1335, inner);

  tmrFade.interval = 100;
  tmrFade.enabled = true;
  tmrSecondStage.interval = 1500;
  tmrSecondStage.enabled = false;
}

void FadeWelcome::OnLoad() {
  if (stages_.first) stages_.first(run_);
}

void FadeWelcome::OnTimer(toolkit::Timer& sender) {
  if (&sender == &tmrFade) {
    FadeStep();
  } else if (&sender == &tmrSecondStage) {
    tmrSecondStage.enabled = false;
    if (stages_.second) stages_.second(run_);
  }
}

// One step of the fade from a light grey towards blue.
void FadeWelcome::FadeStep() {
  if (red_ == 0) red_ = 231;
  if (green_ == 0) green_ = 228;
  if (blue_ == 0) blue_ = 215;
  if (red_ > 110) red_ -= 15;
  if (green_ >= 160) green_ -= 10;
  if (blue_ > 214 && red_ < 238) blue_ += 2;
  backColor = toolkit::Color::Rgb(static_cast<std::uint8_t>(red_), static_cast<std::uint8_t>(green_),
                                  static_cast<std::uint8_t>(blue_));
  if (red_ <= 110 && green_ < 160 && blue_ > 236) {
    tmrFade.enabled = false;
    tmrSecondStage.enabled = true;
  }
}

}  // namespace zeb
