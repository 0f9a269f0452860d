#include "forms/headless/transcript.h"

#include <algorithm>

#include "forms/controls.h"
#include "forms/form.h"

namespace zeb::toolkit::headless {

namespace {

bool ShowsTextOrState(ControlKind kind) {
  switch (kind) {
    case ControlKind::PictureBox:
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Timer:
      return false;
    default:
      return true;
  }
}

int ValueOf(const Control& control) {
  switch (control.kind()) {
    case ControlKind::CheckBox: return static_cast<const CheckBox&>(control).value();
    case ControlKind::OptionButton: return static_cast<const OptionButton&>(control).value() ? 1 : 0;
    case ControlKind::ProgressBar: return static_cast<const ProgressBar&>(control).value();
    default: return 0;
  }
}

// One line per control: line breaks are shown as "\n".
std::string OneLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n') {
      line += "\\n";
    } else {
      line += text[i];
    }
  }
  return line;
}

std::string FormatControl(const ControlSnapshot& control) {
  std::string line = "  " + std::string(KindName(control.kind)) + " " + control.name + ": ";
  switch (control.kind) {
    case ControlKind::CheckBox:
      line += control.value == kChecked ? "[x] " : control.value == kGrayed ? "[-] " : "[ ] ";
      break;
    case ControlKind::OptionButton:
      line += control.value != 0 ? "(o) " : "( ) ";
      break;
    case ControlKind::ProgressBar:
      line += std::to_string(control.value);
      break;
    default:
      break;
  }
  line += control.kind == ControlKind::TextBox ? "\"" + OneLine(control.text) + "\""
                                               : OneLine(control.text);
  if (control.isDefault) line += " (default)";
  if (!control.enabled) line += " (disabled)";
  return line;
}

}  // namespace

const ControlSnapshot* WindowSnapshot::Find(std::string_view name) const {
  auto found = std::find_if(controls.begin(), controls.end(),
                            [&](const ControlSnapshot& control) { return control.name == name; });
  return found == controls.end() ? nullptr : &*found;
}

WindowSnapshot TakeSnapshot(const Form& form, bool modal) {
  WindowSnapshot window{form.name(), form.caption(), modal, {}};
  for (const Control* control : form.controls()) {
    if (!control->visible() || !ShowsTextOrState(control->kind())) continue;
    bool isDefault = control->kind() == ControlKind::CommandButton &&
                     static_cast<const CommandButton*>(control)->isDefault();
    window.controls.push_back(ControlSnapshot{control->name(), control->kind(),
                                              control->DisplayText(),
                                              control->enabled() && form.enabled(),
                                              ValueOf(*control), isDefault});
  }
  return window;
}

std::string FormatSnapshot(const WindowSnapshot& window) {
  std::string text = "[" + window.form + "] \"" + OneLine(window.caption) + "\"" +
                     (window.modal ? " (modal)" : "") + "\n";
  for (const ControlSnapshot& control : window.controls) text += FormatControl(control) + "\n";
  return text;
}

void Transcript::RecordWindow(const WindowSnapshot& window, bool evenIfUnchanged) {
  auto last = std::find_if(lastLooks_.begin(), lastLooks_.end(),
                           [&](const WindowSnapshot& look) { return look.form == window.form; });
  if (last != lastLooks_.end()) {
    if (*last == window && !evenIfUnchanged) return;
    *last = window;
  } else {
    lastLooks_.push_back(window);
  }
  entries_.push_back(Entry{true, window, {}, {}});
}

void Transcript::RecordAction(std::string_view form, std::string action) {
  entries_.push_back(Entry{false, {}, std::string(form), std::move(action)});
}

std::vector<WindowSnapshot> Transcript::Windows(std::string_view form) const {
  std::vector<WindowSnapshot> windows;
  for (const Entry& entry : entries_) {
    if (entry.isWindow && entry.window.form == form) windows.push_back(entry.window);
  }
  return windows;
}

std::vector<std::string> Transcript::FormsShown() const {
  std::vector<std::string> forms;
  for (const Entry& entry : entries_) {
    if (entry.isWindow && (forms.empty() || forms.back() != entry.window.form)) {
      forms.push_back(entry.window.form);
    }
  }
  return forms;
}

std::string Transcript::Format() const {
  std::string text;
  for (const Entry& entry : entries_) {
    text += entry.isWindow ? FormatSnapshot(entry.window) : "> " + entry.action + "\n";
  }
  return text;
}

}  // namespace zeb::toolkit::headless
