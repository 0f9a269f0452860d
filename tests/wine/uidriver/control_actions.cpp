#include "control_actions.h"

#include "messages.h"
#include "output.h"

namespace uidriver {

namespace {

std::optional<WPARAM> FindItem(const Control& control, const TextPattern& item) {
  for (std::size_t i = 0; i < control.items.size(); ++i) {
    if (Matches(item, control.items[i])) return static_cast<WPARAM>(i);
  }
  return std::nullopt;
}

void Notify(const Control& control, WORD code) {
  PostMessageW(GetParent(control.handle), WM_COMMAND,
               MAKEWPARAM(static_cast<WORD>(control.id), code),
               reinterpret_cast<LPARAM>(control.handle));
}

}  // namespace

Problem Click(HWND window, const Control& control) {
  // A button of an inactive dialog may ignore BM_CLICK on Windows.
  SetForegroundWindow(window);
  if (!PostMessageW(control.handle, BM_CLICK, 0, 0)) {
    return L"could not post BM_CLICK (error " + std::to_wstring(GetLastError()) + L")";
  }
  return {};
}

Problem SetCheck(HWND window, const Control& control, bool on, const Deadline& deadline) {
  if (control.kind != ControlKind::CheckBox && control.kind != ControlKind::RadioButton) {
    return L"is not a check box or option button";
  }
  LRESULT wanted = on ? BST_CHECKED : BST_UNCHECKED;
  if (Ask(control.handle, BM_GETCHECK).value_or(-1) == wanted) return {};
  if (Problem problem = Click(window, control); !problem.empty()) return problem;
  bool reached =
      PollUntil(deadline, [&] { return Ask(control.handle, BM_GETCHECK).value_or(-1) == wanted; });
  if (!reached) {
    return std::wstring(L"stays ") + (on ? L"unchecked" : L"checked") + L" after a click";
  }
  return {};
}

Problem TypeText(const Control& control, const std::wstring& text) {
  if (control.kind != ControlKind::Edit && control.kind != ControlKind::ComboBox) {
    return L"is not an edit box";
  }
  if (!Ask(control.handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()))) {
    return L"did not answer WM_SETTEXT";
  }
  return {};
}

Problem SelectItem(const Control& control, const TextPattern& item) {
  if (control.kind != ControlKind::ListBox && control.kind != ControlKind::ComboBox) {
    return L"is not a list box or combo box";
  }
  std::optional<WPARAM> index = FindItem(control, item);
  if (!index) {
    std::wstring items;
    for (const std::wstring& each : control.items) items += L" " + Quoted(each);
    return L"has no item " + Quoted(item.text) + L"; items:" + (items.empty() ? L" none" : items);
  }
  if (control.kind == ControlKind::ComboBox) {
    if (Ask(control.handle, CB_SETCURSEL, *index).value_or(CB_ERR) == CB_ERR) {
      return L"refused CB_SETCURSEL";
    }
    Notify(control, CBN_SELCHANGE);
    return {};
  }
  LRESULT result =
      control.multipleSelection
          ? Ask(control.handle, LB_SETSEL, TRUE, static_cast<LPARAM>(*index)).value_or(LB_ERR)
          : Ask(control.handle, LB_SETCURSEL, *index).value_or(LB_ERR);
  if (result == LB_ERR) return L"refused the selection";
  if (GetWindowLongW(control.handle, GWL_STYLE) & LBS_NOTIFY) Notify(control, LBN_SELCHANGE);
  return {};
}

Problem PressCloseBox(HWND window) {
  if (!PostMessageW(window, WM_CLOSE, 0, 0)) {
    return L"could not post WM_CLOSE (error " + std::to_wstring(GetLastError()) + L")";
  }
  return {};
}

}  // namespace uidriver
