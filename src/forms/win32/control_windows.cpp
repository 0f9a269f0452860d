#include "forms/win32/control_windows.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "forms/controls.h"
#include "forms/win32/wide_text.h"

namespace zeb::toolkit::win32 {

namespace {

struct WindowKind {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};

WindowKind KindOf(const Control& control) {
  // The style constants are long in the Windows headers; the styles are DWORD.
  auto styles = [](long style) { return static_cast<DWORD>(style); };
  switch (control.kind()) {
    case ControlKind::Label:
      return {L"STATIC", styles(SS_OWNERDRAW | SS_NOTIFY), 0};
    case ControlKind::PictureBox: {
      bool framed = static_cast<const PictureBox&>(control).border() == ControlBorder::FixedSingle;
      return {L"STATIC", styles(SS_OWNERDRAW | SS_NOTIFY | (framed ? WS_BORDER : 0)), 0};
    }
    case ControlKind::CommandButton: {
      const auto& button = static_cast<const CommandButton&>(control);
      // A drawn button paints itself, the default frame included.
      if (button.OwnerDrawn()) return {L"BUTTON", styles(WS_TABSTOP | BS_OWNERDRAW), 0};
      return {L"BUTTON",
              styles(WS_TABSTOP | BS_MULTILINE |
                     (button.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)),
              0};
    }
    case ControlKind::CheckBox:
      return {L"BUTTON", styles(WS_TABSTOP | BS_MULTILINE | BS_CHECKBOX), 0};
    case ControlKind::OptionButton:
      return {L"BUTTON", styles(WS_TABSTOP | BS_MULTILINE | BS_RADIOBUTTON), 0};
    case ControlKind::TextBox: {
      const auto& box = static_cast<const TextBox&>(control);
      long style = WS_TABSTOP | (box.locked() ? ES_READONLY : 0);
      if (box.multiLine()) {
        style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
        ScrollBars bars = box.scrollBars();
        if (bars == ScrollBars::Vertical || bars == ScrollBars::Both) style |= WS_VSCROLL;
        if (bars == ScrollBars::Horizontal || bars == ScrollBars::Both) style |= WS_HSCROLL | ES_AUTOHSCROLL;
      } else {
        style |= ES_AUTOHSCROLL;
      }
      if (box.alignment() == Alignment::Center) style |= ES_CENTER;
      if (box.alignment() == Alignment::Right) style |= ES_RIGHT;
      long exStyle = box.border() == ControlBorder::FixedSingle ? WS_EX_CLIENTEDGE : 0;
      return {L"EDIT", styles(style), styles(exStyle)};
    }
    case ControlKind::ListBox:
    case ControlKind::FolderList:
      return {L"LISTBOX", styles(WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT),
              styles(WS_EX_CLIENTEDGE)};
    case ControlKind::DriveList:
      return {L"COMBOBOX", styles(WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST), 0};
    case ControlKind::ProgressBar:
      return {PROGRESS_CLASSW, 0, 0};
    case ControlKind::AnimatedPicture:
      return {L"STATIC", styles(SS_OWNERDRAW), 0};
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Timer:
      break;
  }
  return {nullptr, 0, 0};
}

bool IsList(ControlKind kind) {
  return kind == ControlKind::ListBox || kind == ControlKind::FolderList || kind == ControlKind::DriveList;
}

// The entry a list shows chosen; -1 for none.
int ChosenEntry(const Control& control) {
  switch (control.kind()) {
    case ControlKind::ListBox: return static_cast<const ListBox&>(control).listIndex();
    case ControlKind::FolderList: return static_cast<const FolderList&>(control).listIndex();
    case ControlKind::DriveList: {
      const auto& drives = static_cast<const DriveList&>(control);
      for (std::size_t i = 0; i < drives.entries().size(); ++i) {
        if (drives.entries()[i].Text() == drives.drive()) return static_cast<int>(i);
      }
      return -1;
    }
    default: return -1;
  }
}

void ChooseEntry(HWND window, const Control& control) {
  bool combo = control.kind() == ControlKind::DriveList;
  SendMessageW(window, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(ChosenEntry(control)), 0);
}

void FillEntries(HWND window, const Control& control) {
  bool combo = control.kind() == ControlKind::DriveList;
  SendMessageW(window, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  auto add = [&](const std::string& text) {
    std::wstring wide = Widen(text);
    SendMessageW(window, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  };
  if (control.kind() == ControlKind::ListBox) {
    for (const std::string& item : static_cast<const ListBox&>(control).items()) add(item);
  } else if (control.kind() == ControlKind::FolderList) {
    for (const FolderList::Entry& entry : static_cast<const FolderList&>(control).entries()) {
      add(std::string(static_cast<std::size_t>(entry.level) * 2, ' ') + entry.Text());
    }
  } else if (control.kind() == ControlKind::DriveList) {
    for (const DriveList::Entry& entry : static_cast<const DriveList&>(control).entries()) add(entry.Text());
  }
  ChooseEntry(window, control);
}

void UpdateValue(HWND window, const Control& control) {
  switch (control.kind()) {
    case ControlKind::CheckBox: {
      int value = static_cast<const CheckBox&>(control).value();
      SendMessageW(window, BM_SETCHECK,
                   value == kChecked ? BST_CHECKED : value == kGrayed ? BST_INDETERMINATE : BST_UNCHECKED, 0);
      break;
    }
    case ControlKind::OptionButton:
      SendMessageW(window, BM_SETCHECK,
                   static_cast<const OptionButton&>(control).value() ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case ControlKind::ProgressBar: {
      const auto& bar = static_cast<const ProgressBar&>(control);
      SendMessageW(window, PBM_SETRANGE32, static_cast<WPARAM>(bar.min()), bar.max());
      SendMessageW(window, PBM_SETPOS, static_cast<WPARAM>(bar.value()), 0);
      break;
    }
    default:
      break;
  }
}

void Place(HWND window, const Control& control, const PixelScale& scale) {
  RECT bounds = scale.Rect(control.left(), control.top(), control.width(), control.height());
  int height = bounds.bottom - bounds.top;
  // A drop-down list's window height includes its open list.
  if (control.kind() == ControlKind::DriveList) height += scale.Y(3000);
  SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

bool HasWindow(ControlKind kind) {
  return kind != ControlKind::Image && kind != ControlKind::Shape && kind != ControlKind::Timer;
}

void SetWindowTextUtf8(HWND window, std::string_view text) { SetWindowTextW(window, Widen(text).c_str()); }

std::string WindowTextUtf8(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  return Narrow(text);
}

HWND CreateControlWindow(HWND parent, const Control& control, GdiCache& gdi, const PixelScale& scale) {
  WindowKind kind = KindOf(control);
  if (kind.className == nullptr) return nullptr;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style;
  if (control.visible()) style |= WS_VISIBLE;
  if (!control.enabled()) style |= WS_DISABLED;
  if (!control.tabStop()) style &= ~static_cast<DWORD>(WS_TABSTOP);
  HWND window = CreateWindowExW(
      kind.exStyle | WS_EX_NOPARENTNOTIFY, kind.className, Widen(control.DisplayText()).c_str(), style,
      0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlIdOf(control))),
      GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return nullptr;
  Place(window, control, scale);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(gdi.FontFor(control.font())), FALSE);
  if (IsList(control.kind())) FillEntries(window, control);
  UpdateValue(window, control);
  return window;
}

bool ChangesWindowStyle(const Control& control, PropertyId id) {
  switch (id) {
    case PropertyId::MultiLine:
    case PropertyId::ScrollBars:
    case PropertyId::Alignment:
      return control.kind() == ControlKind::TextBox;
    case PropertyId::ControlBorder:
      return control.kind() == ControlKind::TextBox || control.kind() == ControlKind::PictureBox;
    case PropertyId::TabStop:
      return true;
    case PropertyId::Look:
    case PropertyId::Glyph:
      return control.kind() == ControlKind::CommandButton;
    default:
      return false;
  }
}

void UpdateControlWindow(HWND window, const Control& control, PropertyId id, GdiCache& gdi,
                         const PixelScale& scale) {
  switch (id) {
    case PropertyId::Left:
    case PropertyId::Top:
    case PropertyId::Width:
    case PropertyId::Height:
      Place(window, control, scale);
      break;
    case PropertyId::Visible:
      ShowWindow(window, control.visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case PropertyId::Enabled:
      EnableWindow(window, control.enabled());
      break;
    case PropertyId::Caption:
    case PropertyId::Text:
      // Text the user typed is in the window already: setting it again
      // would move the caret.
      if (WindowTextUtf8(window) != control.DisplayText()) {
        SetWindowTextUtf8(window, control.DisplayText());
      }
      break;
    case PropertyId::FontName:
    case PropertyId::FontSize:
    case PropertyId::FontBold:
    case PropertyId::FontItalic:
    case PropertyId::FontUnderline:
    case PropertyId::FontCharset:
      SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(gdi.FontFor(control.font())), TRUE);
      break;
    case PropertyId::Value:
    case PropertyId::Min:
    case PropertyId::Max:
      UpdateValue(window, control);
      break;
    case PropertyId::IsDefault:
      if (static_cast<const CommandButton&>(control).OwnerDrawn()) break;
      SendMessageW(window, BM_SETSTYLE,
                   static_cast<const CommandButton&>(control).isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                   TRUE);
      break;
    case PropertyId::Locked:
      SendMessageW(window, EM_SETREADONLY, static_cast<const TextBox&>(control).locked(), 0);
      break;
    case PropertyId::Items:
      FillEntries(window, control);
      break;
    case PropertyId::ListIndex:
    case PropertyId::Drive:
      ChooseEntry(window, control);
      break;
    default:
      break;
  }
  // Colours, alignment, back style and the rest show on the next paint.
  InvalidateRect(window, nullptr, TRUE);
}

}  // namespace zeb::toolkit::win32
