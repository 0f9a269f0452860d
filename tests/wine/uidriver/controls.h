// The child controls of a window, read as a user sees them, and how a
// command-line argument names one of them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_match.h"

namespace uidriver {

enum class ControlKind { Other, PushButton, CheckBox, RadioButton, Edit, ListBox, ComboBox };
enum class CheckState { NotCheckable, Unchecked, Checked, Indeterminate };

struct Control {
  HWND handle = nullptr;
  int id = 0;
  std::wstring className;
  ControlKind kind = ControlKind::Other;
  std::wstring text;
  bool visible = false;
  bool enabled = false;
  CheckState check = CheckState::NotCheckable;
  RECT rect{};  // in the client coordinates of the top-level window
  // List boxes and combo boxes only.
  std::vector<std::wstring> items;
  std::vector<std::wstring> selection;
  bool multipleSelection = false;
};

// Every descendant of the window, in Z-order (each control followed by its
// own children).
std::vector<Control> ReadControls(HWND window);

// "#id<TAB>class<TAB>text<TAB>visible|hidden<TAB>enabled|disabled<TAB>
// checked|unchecked|indeterminate|-<TAB>x,y,w,h", and for list and combo
// boxes "<TAB>selected=a|b<TAB>items=a|b|c".
std::wstring FormatControl(const Control& control);

// What `text` prints: the window text, or for list and combo boxes without
// one the selected items.
std::wstring ControlText(const Control& control);

// "#id", "@class:n" (n-th control of that class, 1-based, hidden ones
// counted), or a text: exact, or "~substring" (case-insensitive). A text
// matches with or without its '&' mnemonics; visible controls win over
// hidden ones.
struct ControlSpec {
  enum class Kind { Id, ClassIndex, Text };
  Kind kind = Kind::Text;
  int id = 0;
  std::wstring className;
  int index = 0;
  TextPattern text;
};

ControlSpec ParseControlSpec(std::wstring_view argument);
const Control* FindControl(const std::vector<Control>& controls, const ControlSpec& spec);

// For failure lines: `controls: #1 Button "OK", #1002 Edit ""`.
std::wstring DescribeControls(const std::vector<Control>& controls);

}  // namespace uidriver
