// The record of what the user saw and did: each window as it was shown (and
// again whenever it changed before the user acted on it), and each action.
//
//   [CreateDir] "Create Folder?" (modal)
//     label lblMessage: The folder you selected does not exist.
//     button cmdYes: Yes (default)
//     button cmdNo: No
//   > press cmdYes
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"

namespace zeb::toolkit {
class Form;
}

namespace zeb::toolkit::headless {

// One visible control as the user saw it.
struct ControlSnapshot {
  std::string name;
  ControlKind kind = ControlKind::Label;
  std::string text;      // caption, text, chosen entry
  bool enabled = true;
  int value = 0;         // check box value, option chosen (1), progress value
  bool isDefault = false;
  friend bool operator==(const ControlSnapshot&, const ControlSnapshot&) = default;
};

struct WindowSnapshot {
  std::string form;
  std::string caption;
  bool modal = false;
  std::vector<ControlSnapshot> controls;  // the visible ones that show text or state

  const ControlSnapshot* Find(std::string_view name) const;
  friend bool operator==(const WindowSnapshot&, const WindowSnapshot&) = default;
};

WindowSnapshot TakeSnapshot(const Form& form, bool modal);
std::string FormatSnapshot(const WindowSnapshot& window);

class Transcript {
 public:
  struct Entry {
    bool isWindow = false;
    WindowSnapshot window;  // a window entry
    std::string form;       // an action entry: the form acted on ...
    std::string action;     // ... and what was done ("press cmdYes")
  };

  // Records the window unless it looks as it did when last recorded (a
  // window being shown is recorded even then).
  void RecordWindow(const WindowSnapshot& window, bool evenIfUnchanged = false);
  void RecordAction(std::string_view form, std::string action);

  const std::vector<Entry>& entries() const { return entries_; }
  // Every recorded look of a form, in order.
  std::vector<WindowSnapshot> Windows(std::string_view form) const;
  // The forms in the order their looks were recorded; looks of one form
  // that follow each other count once.
  std::vector<std::string> FormsShown() const;
  std::string Format() const;

 private:
  std::vector<Entry> entries_;
  std::vector<WindowSnapshot> lastLooks_;
};

}  // namespace zeb::toolkit::headless
