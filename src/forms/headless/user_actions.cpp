#include "forms/headless/user_actions.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/headless/headless_backend.h"
#include "forms/headless/text_compare.h"
#include "forms/headless/transcript.h"

namespace zeb::toolkit::headless {

namespace {

std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

[[noreturn]] void Fail(HeadlessBackend& backend, const Form& form, const std::string& message) {
  throw AgentError(message + "\n" + FormatSnapshot(TakeSnapshot(form, backend.IsModal(form))));
}

bool HasCaption(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::CommandButton ||
         kind == ControlKind::CheckBox || kind == ControlKind::OptionButton;
}

Control& FindTarget(HeadlessBackend& backend, Form& form, const Action& action) {
  std::vector<Control*> found;
  for (Control* control : form.controls()) {
    if (action.targetIsCaption) {
      if (control->visible() && HasCaption(control->kind()) &&
          EqualsIgnoringCase(Trimmed(StripMnemonics(control->DisplayText())), action.target)) {
        found.push_back(control);
      }
    } else if (EqualsIgnoringCase(control->name(), action.target)) {
      found.push_back(control);
    }
  }
  std::string what = action.targetIsCaption ? "a control captioned \"" + action.target + "\""
                                            : "a control named " + action.target;
  if (found.empty()) Fail(backend, form, "window " + form.name() + " has no " + what.substr(2));
  if (found.size() > 1) Fail(backend, form, "window " + form.name() + " has more than one " + what.substr(2));
  Control& control = *found.front();
  if (!control.visible()) Fail(backend, form, control.name() + " cannot be used: it is hidden");
  if (!control.enabled() || !form.enabled()) {
    Fail(backend, form, control.name() + " cannot be used: it is disabled");
  }
  return control;
}

template <class T>
T& As(HeadlessBackend& backend, Form& form, Control& control, ControlKind kind, const Action& action) {
  if (control.kind() != kind) {
    Fail(backend, form, "cannot " + DescribeAction(action) + ": " + control.name() + " is a " +
                            std::string(KindName(control.kind())));
  }
  return static_cast<T&>(control);
}

void Press(HeadlessBackend& backend, Form& form, Control& control, const Action& action) {
  switch (control.kind()) {
    case ControlKind::CommandButton: static_cast<CommandButton&>(control).Click(); break;
    case ControlKind::CheckBox: static_cast<CheckBox&>(control).Toggle(); break;
    case ControlKind::OptionButton: static_cast<OptionButton&>(control).value = true; break;
    case ControlKind::Label: static_cast<Label&>(control).Click(); break;
    case ControlKind::PictureBox: static_cast<PictureBox&>(control).Click(); break;
    case ControlKind::Image: static_cast<Image&>(control).Click(); break;
    default:
      Fail(backend, form, "cannot " + DescribeAction(action) + ": " + control.name() + " is a " +
                              std::string(KindName(control.kind())));
  }
}

int EntryIndex(std::string_view wanted, const std::vector<std::string>& texts) {
  if (wanted.size() > 1 && wanted[0] == '#') {
    int index = -1;
    auto [end, error] = std::from_chars(wanted.data() + 1, wanted.data() + wanted.size(), index);
    bool whole = error == std::errc() && end == wanted.data() + wanted.size();
    return whole && index >= 0 && index < static_cast<int>(texts.size()) ? index : -1;
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (EqualsIgnoringCase(texts[i], wanted)) return static_cast<int>(i);
  }
  return -1;
}

void Select(HeadlessBackend& backend, Form& form, Control& control, const Action& action) {
  auto notFound = [&] {
    Fail(backend, form, control.name() + " has no entry \"" + action.text + "\"");
  };
  if (control.kind() == ControlKind::ListBox) {
    auto& list = static_cast<ListBox&>(control);
    int index = EntryIndex(action.text, list.items());
    if (index < 0) notFound();
    list.listIndex = index;
  } else if (control.kind() == ControlKind::DriveList) {
    if (!static_cast<DriveList&>(control).SelectDrive(action.text)) notFound();
  } else if (control.kind() == ControlKind::FolderList) {
    auto& folders = static_cast<FolderList&>(control);
    std::vector<std::string> names;
    for (const FolderList::Entry& entry : folders.entries()) names.push_back(entry.Text());
    int index = EntryIndex(action.text, names);
    for (std::size_t i = 0; index < 0 && i < folders.entries().size(); ++i) {
      if (EqualsIgnoringCase(folders.entries()[i].path, action.text)) index = static_cast<int>(i);
    }
    if (index < 0) notFound();
    folders.listIndex = index;
    folders.Open(index);
  } else {
    As<ListBox>(backend, form, control, ControlKind::ListBox, action);
  }
}

bool PressIfUsable(Control* button) {
  if (button == nullptr || !button->visible() || !button->enabled() || !button->form().enabled()) {
    return false;
  }
  static_cast<CommandButton*>(button)->Click();
  return true;
}

void PressKey(Form& form, const Action& action) {
  int keyCode = action.keyCode;
  if (form.keyPreview()) form.KeyDown(keyCode, action.shiftMask);
  if (action.shiftMask != shift::None) return;
  if (keyCode == keys::Return) PressIfUsable(form.DefaultButton());
  if (keyCode == keys::Escape) PressIfUsable(form.CancelButton());
}

// The system menu belongs to the title bar: a window without a close box
// has none, and a disabled window takes no input.
void ChooseMenuEntry(HeadlessBackend& backend, Form& form, const std::string& caption) {
  if (!form.HasTitleBar() || !form.controlBox()) {
    Fail(backend, form, "window " + form.name() + " has no system menu");
  }
  if (!form.enabled()) Fail(backend, form, "window " + form.name() + " is disabled");
  const auto& entries = form.systemMenuEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (EqualsIgnoringCase(StripMnemonics(entries[i].caption), caption)) {
      form.SystemMenuChosen(i);
      return;
    }
  }
  Fail(backend, form,
       "the system menu of window " + form.name() + " has no entry \"" + caption + "\"");
}

}  // namespace

void Perform(HeadlessBackend& backend, Form& form, const Action& action) {
  backend.transcript().RecordAction(form.name(), DescribeAction(action));
  switch (action.verb) {
    case Action::Verb::Press:
      Press(backend, form, FindTarget(backend, form, action), action);
      break;
    case Action::Verb::Tick:
    case Action::Verb::Untick: {
      auto& box = As<CheckBox>(backend, form, FindTarget(backend, form, action),
                               ControlKind::CheckBox, action);
      box.value = action.verb == Action::Verb::Tick ? kChecked : kUnchecked;
      break;
    }
    case Action::Verb::Choose:
      As<OptionButton>(backend, form, FindTarget(backend, form, action), ControlKind::OptionButton,
                       action)
          .value = true;
      break;
    case Action::Verb::Type: {
      auto& box = As<TextBox>(backend, form, FindTarget(backend, form, action),
                              ControlKind::TextBox, action);
      if (box.locked()) Fail(backend, form, box.name() + " cannot be typed into: it is locked");
      box.text = action.text;
      break;
    }
    case Action::Verb::Select:
      Select(backend, form, FindTarget(backend, form, action), action);
      break;
    case Action::Verb::Close:
      form.RequestClose(UnloadMode::ControlMenu);
      break;
    case Action::Verb::Key:
      PressKey(form, action);
      break;
    case Action::Verb::Wait:
      backend.AdvanceTime(action.milliseconds);
      break;
    case Action::Verb::Menu:
      ChooseMenuEntry(backend, form, action.text);
      break;
  }
}

bool PressDefaultButton(HeadlessBackend& backend, Form& form) {
  Control* button = form.DefaultButton();
  if (button == nullptr || !button->visible()) {
    button = nullptr;
    for (Control* control : form.controls()) {
      if (control->kind() == ControlKind::CommandButton && control->visible() &&
          EqualsIgnoringCase(Trimmed(StripMnemonics(control->DisplayText())), "OK")) {
        button = control;
        break;
      }
    }
  }
  if (button == nullptr || !button->enabled() || !form.enabled()) return false;
  backend.transcript().RecordAction(form.name(), "press " + button->name() + " (default answer)");
  static_cast<CommandButton*>(button)->Click();
  return true;
}

}  // namespace zeb::toolkit::headless
