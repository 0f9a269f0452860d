// Forms that show what the toolkit does on real windows: a splash window
// that fades and goes, a main window with the common controls, and a notice
// dialog that sizes itself from its word-wrapped message. Each writes what
// happens to it into a shared log.
#pragma once

#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb::toolkit::demo {

using Log = std::vector<std::string>;

// A borderless window with a thin frame, no title bar and no taskbar
// button; its colour changes every 100 ms until it is dark enough, then it
// waits 1.5 seconds and unloads.
class DemoSplash : public Form {
 public:
  DemoSplash(Backend& backend, Log& log) : Form(backend, "DemoSplash"), log_(log) {}

  Shape shpFrame{*this, "shpFrame"};
  Label lblUpper{*this, "lblUpper"};
  Label lblLower{*this, "lblLower"};
  Timer tmrFade{*this, "tmrFade"};
  Timer tmrNext{*this, "tmrNext"};

 protected:
  void Design() override;
  void OnTimer(Timer& sender) override;

 private:
  Log& log_;
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
};

// A modal message with an OK button; the label's height decides the form's.
class DemoNotice : public Form {
 public:
  DemoNotice(Backend& backend, Log& log) : Form(backend, "DemoNotice"), log_(log) {}

  std::string message;
  Image imgIcon{*this, "imgIcon"};
  Label lblMessage{*this, "lblMessage"};
  CommandButton cmdOK{*this, "cmdOK"};

 protected:
  void Design() override;
  void OnLoad() override;
  void OnClick(Control& sender) override;
  void OnQueryUnload(bool& cancel, UnloadMode mode) override;

 private:
  Log& log_;
};

class DemoMain : public Form {
 public:
  DemoMain(Backend& backend, Log& log, DemoNotice& notice)
      : Form(backend, "DemoMain"), log_(log), notice_(notice) {}

  Shape shpPanel{*this, "shpPanel"};
  Image imgLeft{*this, "imgLeft"};
  Label lblTitle{*this, "lblTitle"};
  Label lblInfo{*this, "lblInfo"};
  Label lblChange{*this, "lblChange"};
  TextBox txtFolder{*this, "txtFolder"};
  CheckBox chkDesktop{*this, "chkDesktop"};
  OptionButton optAgree{*this, "optAgree"};
  OptionButton optDisagree{*this, "optDisagree"};
  ListBox lstItems{*this, "lstItems"};
  ProgressBar prgBusy{*this, "prgBusy"};
  CommandButton cmdNotice{*this, "cmdNotice"};
  CommandButton cmdQuit{*this, "cmdQuit"};
  Timer tmrProgress{*this, "tmrProgress"};

 protected:
  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnKeyDown(int& keyCode, int shiftMask) override;
  void OnClick(Control& sender) override;
  void OnChange(Control& sender) override;
  void OnTimer(Timer& sender) override;
  void OnQueryUnload(bool& cancel, UnloadMode mode) override;

 private:
  Log& log_;
  DemoNotice& notice_;
  int step_ = 5;
};

// A picture made in memory: a blue to white gradient.
Picture Gradient(int width, int height);

}  // namespace zeb::toolkit::demo
