// Small forms for the toolkit's tests. Each event handler writes a line to
// the form's log, so a test can assert what happened in which order.
#pragma once

#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb::toolkit::testing {

// A question window: a message, Yes and No, a box, a text, two options, a
// timer.
class Question : public Form {
 public:
  explicit Question(Backend& backend, std::string name = "Question") : Form(backend, std::move(name)) {}

  Label lblMessage{*this, "lblMessage"};
  CommandButton cmdYes{*this, "cmdYes"};
  CommandButton cmdNo{*this, "cmdNo"};
  CheckBox chkRemember{*this, "chkRemember"};
  TextBox txtFolder{*this, "txtFolder"};
  OptionButton optAgree{*this, "optAgree"};
  OptionButton optDisagree{*this, "optDisagree"};
  Timer tmrTick{*this, "tmrTick"};

  std::vector<std::string> log;
  bool answer = false;
  bool refuseClose = false;
  bool swallowKeys = false;

 protected:
  void Design() override {
    caption = "Create Folder?";
    borderStyle = BorderStyle::FixedDialog;
    startUpPosition = StartUpPosition::CenterScreen;
    lblMessage.caption = "The folder does not exist.";
    cmdYes.caption = "&Yes";
    cmdYes.isDefault = true;
    cmdNo.caption = "&No";
    cmdNo.isCancel = true;
    chkRemember.caption = "Remember";
    optAgree.caption = "I agree";
    optDisagree.caption = "I do not agree";
    optDisagree.value = true;
    tmrTick.enabled = false;
    tmrTick.interval = 100;
  }
  void OnLoad() override { log.push_back("load"); }
  void OnActivate() override { log.push_back("activate"); }
  void OnQueryUnload(bool& cancel, UnloadMode mode) override {
    log.push_back("query-unload " + std::to_string(static_cast<int>(mode)));
    cancel = refuseClose;
  }
  void OnUnload(bool&) override { log.push_back("unload"); }
  void OnKeyDown(int& keyCode, int shiftMask) override {
    log.push_back("key " + std::to_string(keyCode) + " " + std::to_string(shiftMask));
    if (swallowKeys) keyCode = 0;
  }
  void OnClick(Control& sender) override {
    log.push_back("click " + sender.name());
    if (&sender == &cmdYes || &sender == &cmdNo) {
      answer = &sender == &cmdYes;
      Hide();
    }
  }
  void OnChange(Control& sender) override { log.push_back("change " + sender.name()); }
  void OnTimer(Timer& sender) override { log.push_back("timer " + sender.name()); }
};

}  // namespace zeb::toolkit::testing
