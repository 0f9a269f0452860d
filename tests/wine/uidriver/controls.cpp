#include "controls.h"

#include <cwctype>

#include "messages.h"
#include "output.h"

namespace uidriver {

namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  try {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

// The system class a control behaves as, even when a program superclasses it.
ControlKind KindOf(HWND control, LONG style) {
  wchar_t name[256] = {};
  RealGetWindowClassW(control, name, 256);
  if (EqualIgnoringCase(name, L"Edit")) return ControlKind::Edit;
  if (EqualIgnoringCase(name, L"ListBox")) return ControlKind::ListBox;
  if (EqualIgnoringCase(name, L"ComboBox")) return ControlKind::ComboBox;
  if (!EqualIgnoringCase(name, L"Button")) return ControlKind::Other;
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return ControlKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ControlKind::RadioButton;
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return ControlKind::PushButton;
    default: return ControlKind::Other;  // group boxes, owner-drawn buttons
  }
}

CheckState AskCheck(HWND control) {
  switch (Ask(control, BM_GETCHECK).value_or(BST_UNCHECKED)) {
    case BST_CHECKED: return CheckState::Checked;
    case BST_INDETERMINATE: return CheckState::Indeterminate;
    default: return CheckState::Unchecked;
  }
}

void ReadListBoxItems(Control& control, LONG style) {
  // Owner-drawn lists without strings keep no text to read.
  bool hasStrings =
      (style & LBS_HASSTRINGS) || !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE));
  control.multipleSelection = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  LRESULT count = Ask(control.handle, LB_GETCOUNT).value_or(0);
  LRESULT current = control.multipleSelection ? -1 : Ask(control.handle, LB_GETCURSEL).value_or(-1);
  for (LRESULT i = 0; i < count; ++i) {
    WPARAM index = static_cast<WPARAM>(i);
    control.items.push_back(
        hasStrings ? AskItemText(control.handle, LB_GETTEXTLEN, LB_GETTEXT, index) : L"?");
    bool selected = control.multipleSelection
                        ? Ask(control.handle, LB_GETSEL, index).value_or(0) > 0
                        : i == current;
    if (selected) control.selection.push_back(control.items.back());
  }
}

void ReadComboBoxItems(Control& control, LONG style) {
  bool hasStrings =
      (style & CBS_HASSTRINGS) || !(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
  LRESULT count = Ask(control.handle, CB_GETCOUNT).value_or(0);
  LRESULT current = Ask(control.handle, CB_GETCURSEL).value_or(-1);
  for (LRESULT i = 0; i < count; ++i) {
    WPARAM index = static_cast<WPARAM>(i);
    control.items.push_back(
        hasStrings ? AskItemText(control.handle, CB_GETLBTEXTLEN, CB_GETLBTEXT, index) : L"?");
    if (i == current) control.selection.push_back(control.items.back());
  }
}

Control Read(HWND window, HWND child) {
  Control control;
  control.handle = child;
  control.id = GetDlgCtrlID(child);
  wchar_t name[256] = {};
  GetClassNameW(child, name, 256);
  control.className = name;
  LONG style = GetWindowLongW(child, GWL_STYLE);
  control.kind = KindOf(child, style);
  control.text = AskText(child);
  control.visible = IsWindowVisible(child) != FALSE;
  control.enabled = IsWindowEnabled(child) != FALSE;
  if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton) {
    control.check = AskCheck(child);
  }
  GetWindowRect(child, &control.rect);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&control.rect), 2);
  if (control.kind == ControlKind::ListBox) ReadListBoxItems(control, style);
  if (control.kind == ControlKind::ComboBox) ReadComboBoxItems(control, style);
  return control;
}

std::wstring JoinItems(const std::vector<std::wstring>& items) {
  std::wstring joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += L'|';
    joined += FieldText(items[i], true);
  }
  return joined;
}

const wchar_t* CheckName(CheckState state) {
  switch (state) {
    case CheckState::Checked: return L"checked";
    case CheckState::Unchecked: return L"unchecked";
    case CheckState::Indeterminate: return L"indeterminate";
    default: return L"-";
  }
}

bool AllDigits(std::wstring_view text) {
  if (text.empty() || text.size() > 9) return false;
  for (wchar_t c : text) {
    if (!std::iswdigit(c)) return false;
  }
  return true;
}

bool TextMatches(const TextPattern& pattern, const Control& control) {
  return Matches(pattern, control.text) || Matches(pattern, WithoutMnemonic(control.text));
}

}  // namespace

std::vector<Control> ReadControls(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
  std::vector<Control> controls;
  controls.reserve(children.size());
  for (HWND child : children) controls.push_back(Read(window, child));
  return controls;
}

std::wstring FormatControl(const Control& control) {
  std::wstring line =
      L"#" + std::to_wstring(control.id) + L"\t" + FieldText(control.className) + L"\t" +
      FieldText(control.text) + L"\t" + (control.visible ? L"visible" : L"hidden") + L"\t" +
      (control.enabled ? L"enabled" : L"disabled") + L"\t" + CheckName(control.check) + L"\t" +
      std::to_wstring(control.rect.left) + L"," + std::to_wstring(control.rect.top) + L"," +
      std::to_wstring(control.rect.right - control.rect.left) + L"," +
      std::to_wstring(control.rect.bottom - control.rect.top);
  if (control.kind == ControlKind::ListBox || control.kind == ControlKind::ComboBox) {
    line += L"\tselected=" + JoinItems(control.selection) + L"\titems=" + JoinItems(control.items);
  }
  return line;
}

std::wstring ControlText(const Control& control) {
  bool isList = control.kind == ControlKind::ListBox || control.kind == ControlKind::ComboBox;
  if (!isList || !control.text.empty()) return control.text;
  std::wstring text;
  for (std::size_t i = 0; i < control.selection.size(); ++i) {
    if (i > 0) text += L'|';
    text += control.selection[i];
  }
  return text;
}

ControlSpec ParseControlSpec(std::wstring_view argument) {
  ControlSpec spec;
  if (argument.size() > 1 && argument.front() == L'#' && AllDigits(argument.substr(1))) {
    spec.kind = ControlSpec::Kind::Id;
    spec.id = std::stoi(std::wstring(argument.substr(1)));
    return spec;
  }
  std::size_t colon = argument.rfind(L':');
  if (argument.size() > 1 && argument.front() == L'@' && colon != std::wstring_view::npos &&
      colon > 1 && AllDigits(argument.substr(colon + 1))) {
    int index = std::stoi(std::wstring(argument.substr(colon + 1)));
    if (index > 0) {
      spec.kind = ControlSpec::Kind::ClassIndex;
      spec.className = std::wstring(argument.substr(1, colon - 1));
      spec.index = index;
      return spec;
    }
  }
  spec.kind = ControlSpec::Kind::Text;
  spec.text = ParseTextPattern(argument);
  return spec;
}

const Control* FindControl(const std::vector<Control>& controls, const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlSpec::Kind::Id:
      for (const Control& control : controls) {
        if (control.id == spec.id) return &control;
      }
      return nullptr;
    case ControlSpec::Kind::ClassIndex: {
      int seen = 0;
      for (const Control& control : controls) {
        if (EqualIgnoringCase(control.className, spec.className) && ++seen == spec.index) {
          return &control;
        }
      }
      return nullptr;
    }
    case ControlSpec::Kind::Text: break;
  }
  const Control* hidden = nullptr;
  for (const Control& control : controls) {
    if (!TextMatches(spec.text, control)) continue;
    if (control.visible) return &control;
    if (hidden == nullptr) hidden = &control;
  }
  return hidden;
}

std::wstring DescribeControls(const std::vector<Control>& controls) {
  if (controls.empty()) return L"the window has no controls";
  std::wstring text = L"controls:";
  for (std::size_t i = 0; i < controls.size(); ++i) {
    text += i == 0 ? L" " : L", ";
    text += L"#" + std::to_wstring(controls[i].id) + L" " + controls[i].className + L" " +
            Quoted(controls[i].text);
  }
  return text;
}

}  // namespace uidriver
