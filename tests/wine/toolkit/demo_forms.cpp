#include "demo_forms.h"

#include <algorithm>
#include <cstdint>

namespace zeb::toolkit::demo {

Picture Gradient(int width, int height) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    auto light = static_cast<std::uint32_t>(255 * y / std::max(height - 1, 1));
    for (int x = 0; x < width; ++x) pixels.push_back((light << 16) | (light << 8) | 0xFF);
  }
  return Picture::FromPixels(width, height, std::move(pixels));
}

// DemoSplash ------------------------------------------------------------------

void DemoSplash::Design() {
  caption = "";
  borderStyle = BorderStyle::FixedSingle;
  controlBox = false;
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
  startUpPosition = StartUpPosition::CenterScreen;
  width = 6375;
  height = 2655;
  shpFrame.Move(0, 0, ScaleWidth(), ScaleHeight());
  shpFrame.borderWidth = 3;
  for (Label* label : {&lblUpper, &lblLower}) {
    label->SetFont(Font{"Arial", 24, true, false, false, charset::Ansi});
    label->foreColor = colors::Yellow;
    label->backStyle = BackStyle::Transparent;
    label->alignment = Alignment::Center;
    label->Move(0, label == &lblUpper ? 795 : 1335, ScaleWidth(), 555);
  }
  lblUpper.caption = "Welcome to";
  lblLower.caption = "Toolkit Demo 1.0";
  tmrFade.interval = 100;
  tmrNext.interval = 1500;
  tmrNext.enabled = false;
}

void DemoSplash::OnTimer(Timer& sender) {
  if (&sender == &tmrNext) {
    tmrNext.enabled = false;
    log_.push_back("splash done");
    Unload();
    return;
  }
  if (red_ == 0) red_ = 231;
  if (green_ == 0) green_ = 228;
  if (blue_ == 0) blue_ = 215;
  if (red_ > 110) red_ -= 15;
  if (green_ >= 160) green_ -= 10;
  if (blue_ > 214 && red_ < 238) blue_ += 2;
  backColor = Color::Rgb(static_cast<std::uint8_t>(red_), static_cast<std::uint8_t>(green_),
                         static_cast<std::uint8_t>(blue_));
  if (red_ <= 110 && green_ < 160 && blue_ > 236) {
    tmrFade.enabled = false;
    tmrNext.enabled = true;
  }
}

// DemoNotice ------------------------------------------------------------------

void DemoNotice::Design() {
  caption = "Notice";
  borderStyle = BorderStyle::FixedDialog;
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
  startUpPosition = StartUpPosition::CenterScreen;
  imgIcon.Move(240, 240, 480, 480);
  imgIcon.picture = Gradient(32, 32);
  imgIcon.stretch = true;
  lblMessage.SetFont(Font{"Arial", 12, false, false, false, charset::Ansi});
  lblMessage.Move(960, 240, 4000, 300);
  lblMessage.wordWrap = true;
  lblMessage.autoSize = true;
  lblMessage.useMnemonic = false;
  cmdOK.caption = "OK";
  cmdOK.isDefault = true;
  cmdOK.width = 1215;
  cmdOK.height = 375;
}

void DemoNotice::OnLoad() {
  lblMessage.caption = message;
  if (message.size() > 40) lblMessage.width = 6612;
  cmdOK.top = lblMessage.top() + lblMessage.height() + 200;
  width = lblMessage.left() + lblMessage.width() + 200;
  cmdOK.left = (ScaleWidth() - cmdOK.width()) / 2;
  height = cmdOK.top() + cmdOK.height() + 600;
  log_.push_back("notice: " + message);
}

void DemoNotice::OnClick(Control& sender) {
  if (&sender == &cmdOK) {
    log_.push_back("notice ok");
    Unload();
  }
}

void DemoNotice::OnQueryUnload(bool&, UnloadMode mode) {
  log_.push_back("notice query-unload " + std::to_string(static_cast<int>(mode)));
}

// DemoMain --------------------------------------------------------------------

void DemoMain::Design() {
  caption = "Toolkit Demo";
  borderStyle = BorderStyle::FixedSingle;
  maxButton = false;
  keyPreview = true;
  startUpPosition = StartUpPosition::CenterScreen;
  width = 8400;
  height = 5400;
  shpPanel.Move(1800, 0, 6600, 4200);
  shpPanel.backStyle = BackStyle::Opaque;
  shpPanel.backColor = colors::White;
  shpPanel.border = ControlBorder::None;
  imgLeft.Move(0, 0, 1800, 4200);
  imgLeft.picture = Gradient(8, 64);
  imgLeft.stretch = true;
  lblTitle.Move(2040, 120, 6000, 360);
  lblTitle.SetFont(Font{"MS Sans Serif", 13.5, true, false, false, charset::Ansi});
  lblTitle.backStyle = BackStyle::Transparent;
  lblTitle.caption = "Welcome to the toolkit demo";
  lblInfo.Move(2040, 600, 6000, 600);
  lblInfo.backStyle = BackStyle::Transparent;
  lblInfo.caption = "This window shows labels on a white panel, a text box, a check box, two option "
                    "buttons, a list, a progress bar and two buttons.";
  lblChange.Move(6960, 1320, 900, 240);
  lblChange.caption = "Change...";
  lblChange.backStyle = BackStyle::Transparent;
  lblChange.foreColor = colors::Blue;
  lblChange.fontUnderline = true;
  lblChange.mousePointer = MousePointer::Hand;
  txtFolder.Move(2040, 1320, 4800, 285);
  txtFolder.foreColor = colors::DarkBlue;
  txtFolder.text = "C:\\Program Files\\Demo";
  chkDesktop.Move(2040, 1800, 3000, 255);
  chkDesktop.caption = "Link on &Desktop";
  chkDesktop.backColor = colors::White;
  chkDesktop.value = kChecked;
  optAgree.Move(2040, 2160, 3000, 255);
  optAgree.caption = "I agree";
  optAgree.backColor = colors::White;
  optDisagree.Move(2040, 2460, 3000, 255);
  optDisagree.caption = "I do not agree";
  optDisagree.backColor = colors::White;
  optDisagree.value = true;
  lstItems.Move(5280, 1800, 2880, 975);
  prgBusy.Move(2040, 3000, 6120, 255);
  cmdNotice.Move(4920, 4440, 1575, 435);
  cmdNotice.caption = "Show &notice";
  cmdNotice.isDefault = true;
  cmdQuit.Move(6600, 4440, 1575, 435);
  cmdQuit.caption = "&Quit";
  cmdQuit.isCancel = true;
  tmrProgress.interval = 100;
  tmrProgress.enabled = false;
}

void DemoMain::OnLoad() {
  for (const char* item : {"first", "second", "third"}) lstItems.AddItem(item);
  log_.push_back("main load");
}

void DemoMain::OnActivate() { log_.push_back("main activate"); }

void DemoMain::OnKeyDown(int& keyCode, int shiftMask) {
  if ((keyCode == 0x7A || keyCode == 0x7B) && shiftMask == shift::Alt) {
    log_.push_back(keyCode == 0x7A ? "key Alt+F11" : "key Alt+F12");
    keyCode = 0;
  }
}

void DemoMain::OnClick(Control& sender) {
  log_.push_back("click " + sender.name());
  if (&sender == &cmdNotice) {
    tmrProgress.enabled = true;
    notice_.message = "The folder " + txtFolder.text() + " will be used. Box " +
                      (chkDesktop.value() == kChecked ? "ticked" : "clear") + ", " +
                      (optAgree.value() ? "agreed" : "not agreed") + ", list entry " +
                      std::to_string(lstItems.listIndex()) + ".";
    notice_.Show(ShowMode::Modal, this);
    log_.push_back("notice returned");
  } else if (&sender == &cmdQuit) {
    Unload();
  }
}

void DemoMain::OnChange(Control& sender) { log_.push_back("change " + sender.name() + ": " + sender.DisplayText()); }

void DemoMain::OnTimer(Timer&) {
  int next = prgBusy.value() + step_;
  if (next >= prgBusy.max() || next <= prgBusy.min()) step_ = -step_;
  prgBusy.value = std::clamp(next, prgBusy.min(), prgBusy.max());
}

void DemoMain::OnQueryUnload(bool&, UnloadMode mode) {
  log_.push_back("main query-unload " + std::to_string(static_cast<int>(mode)));
}

}  // namespace zeb::toolkit::demo
