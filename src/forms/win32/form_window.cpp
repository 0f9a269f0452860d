#include "forms/win32/form_window.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/toolkit_fault.h"
#include "forms/win32/control_windows.h"
#include "forms/win32/drawing.h"
#include "forms/win32/wide_text.h"
#include "forms/win32/win32_backend.h"

namespace zeb::toolkit::win32 {

namespace {

bool Usable(const Control* control) {
  return control != nullptr && control->visible() && control->enabled() && control->form().enabled();
}

// Draws into a bitmap first, so that nothing flickers, then copies it.
template <class Draw>
void DrawBuffered(HDC target, const RECT& area, Draw draw) {
  int width = area.right - area.left;
  int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  HDC buffer = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, width, height);
  HGDIOBJ old = SelectObject(buffer, bitmap);
  SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
  draw(buffer);
  SetViewportOrgEx(buffer, 0, 0, nullptr);
  BitBlt(target, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, old);
  DeleteObject(bitmap);
  DeleteDC(buffer);
}

}  // namespace

FrameStyle FrameStyleOf(const Form& form) {
  FrameStyle frame{WS_POPUP | WS_CLIPCHILDREN, 0};
  bool title = form.HasTitleBar();
  switch (form.borderStyle()) {
    case BorderStyle::None:
      break;
    case BorderStyle::FixedSingle:
      frame.style |= title ? WS_CAPTION : WS_BORDER;
      break;
    case BorderStyle::Sizable:
      frame.style |= WS_THICKFRAME | (title ? WS_CAPTION : 0u);
      break;
    case BorderStyle::FixedDialog:
      frame.style |= title ? WS_CAPTION : WS_DLGFRAME;
      frame.exStyle |= WS_EX_DLGMODALFRAME;
      break;
    case BorderStyle::FixedToolWindow:
      frame.style |= title ? WS_CAPTION : WS_BORDER;
      frame.exStyle |= WS_EX_TOOLWINDOW;
      break;
    case BorderStyle::SizableToolWindow:
      frame.style |= WS_THICKFRAME | (title ? WS_CAPTION : 0u);
      frame.exStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  if (title && form.controlBox()) {
    frame.style |= WS_SYSMENU;
    if (form.minButton()) frame.style |= WS_MINIMIZEBOX;
    if (form.maxButton()) frame.style |= WS_MAXIMIZEBOX;
  }
  if (form.showInTaskbar()) frame.exStyle |= WS_EX_APPWINDOW;
  return frame;
}

FormWindow::FormWindow(Win32Backend& backend, Form& form) : backend_(backend), form_(form) {
  FrameStyle frame = FrameStyleOf(form);
  const PixelScale& scale = backend.scale();
  // A form without a taskbar button is owned by the program's hidden window.
  HWND owner = form.showInTaskbar() ? nullptr : backend.appWindow();
  CreateWindowExW(frame.exStyle, kFormClassName, Widen(form.caption()).c_str(), frame.style,
                  scale.X(form.left()), scale.Y(form.top()), scale.X(form.width()),
                  scale.Y(form.height()), owner, nullptr, GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr) throw ToolkitFault("the window of form " + form.name() + " cannot be made");
  backend.Register(*this);
  FormChanged(PropertyId::Icon);
  if (!form.enabled()) EnableWindow(hwnd_, FALSE);
  for (Control* control : form.controls()) ControlAdded(*control);
  if (!form.systemMenuEntries().empty()) SystemMenuChanged();
}

FormWindow::~FormWindow() {
  HWND next = backend_.Forget(*this);
  bool wasActive = GetActiveWindow() == hwnd_;
  // From here on the window's messages do not reach this object.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
  if (wasActive) backend_.ActivateNext(next);
  backend_.Wake();
}

// FormPeer --------------------------------------------------------------------

void FormWindow::FormChanged(PropertyId id) {
  switch (id) {
    case PropertyId::Caption:
      SetWindowTextUtf8(hwnd_, form_.caption());
      ApplyFrame();
      break;
    case PropertyId::BorderStyle:
    case PropertyId::ControlBox:
    case PropertyId::MinButton:
    case PropertyId::MaxButton:
    case PropertyId::ShowInTaskbar:
      ApplyFrame();
      break;
    case PropertyId::Left:
    case PropertyId::Top:
    case PropertyId::Width:
    case PropertyId::Height:
      PlaceWindow();
      break;
    case PropertyId::BackColor:
      RedrawAll();
      break;
    case PropertyId::Enabled:
      EnableWindow(hwnd_, form_.enabled());
      break;
    case PropertyId::Icon: {
      GdiCache& gdi = backend_.gdi();
      HICON large = gdi.IconFor(form_.icon(), GetSystemMetrics(SM_CXICON));
      HICON small = gdi.IconFor(form_.icon(), GetSystemMetrics(SM_CXSMICON));
      SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
      SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
      break;
    }
    default:
      break;
  }
}

void FormWindow::ControlChanged(Control& control, PropertyId id) {
  if (control.kind() == ControlKind::AnimatedPicture &&
      (id == PropertyId::Frame || id == PropertyId::Playing || id == PropertyId::Visible ||
       id == PropertyId::Speed || id == PropertyId::Picture)) {
    SyncAnimation(static_cast<AnimatedPicture&>(control));
  }
  if (control.kind() == ControlKind::Timer) {
    if (id == PropertyId::Enabled || id == PropertyId::Interval) SyncTimer(static_cast<Timer&>(control));
    return;
  }
  auto child = children_.find(&control);
  if (child == children_.end()) {
    RedrawAll();  // a shape or an image: the form draws it
    return;
  }
  if (id == PropertyId::TabIndex) {
    ReorderTabs();
  } else if (ChangesWindowStyle(control, id)) {
    DestroyChild(control);
    CreateChild(control);
    ReorderTabs();
  } else {
    UpdateControlWindow(child->second, control, id, backend_.gdi(), backend_.scale());
  }
}

void FormWindow::ControlAdded(Control& control) {
  if (control.kind() == ControlKind::Timer) {
    SyncTimer(static_cast<Timer&>(control));
  } else if (HasWindow(control.kind())) {
    CreateChild(control);
    ReorderTabs();
    if (control.kind() == ControlKind::AnimatedPicture) {
      SyncAnimation(static_cast<AnimatedPicture&>(control));
    }
  } else {
    RedrawAll();
  }
}

void FormWindow::ControlRemoved(Control& control) {
  if (control.kind() == ControlKind::AnimatedPicture) {
    KillTimer(hwnd_, static_cast<UINT_PTR>(ControlIdOf(control)));
  }
  if (control.kind() == ControlKind::Timer) {
    KillTimer(hwnd_, static_cast<UINT_PTR>(ControlIdOf(control)));
  } else if (children_.count(&control) != 0) {
    DestroyChild(control);
  } else {
    RedrawAll();
  }
}

void FormWindow::Show(Form* owner) {
  if (owner != nullptr && owner->peer() != nullptr && owner != &form_) {
    HWND ownerWindow = static_cast<FormWindow*>(owner->peer())->hwnd();
    SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerWindow));
  }
  PlaceWindow();
  if (IsWindowVisible(hwnd_)) {
    SetActiveWindow(hwnd_);
  } else {
    ShowWindow(hwnd_, SW_SHOW);
  }
  UpdateWindow(hwnd_);
  backend_.RethrowPending();
}

void FormWindow::Hide() {
  HWND next = backend_.Hidden(*this);
  bool wasActive = GetActiveWindow() == hwnd_;
  ShowWindow(hwnd_, SW_HIDE);
  if (wasActive) backend_.ActivateNext(next);
  backend_.Wake();
  backend_.RethrowPending();
}

void FormWindow::SetFocus(Control& control) {
  auto child = children_.find(&control);
  if (child != children_.end()) ::SetFocus(child->second);
  backend_.RethrowPending();
}

void FormWindow::SelectAllText(Control& control) {
  auto child = children_.find(&control);
  if (child != children_.end()) SendMessageW(child->second, EM_SETSEL, 0, -1);
}

// The form's own system-menu entries follow the window's, after a separator;
// entry n has the command kFirstSystemMenuCommand + 16 n (Windows keeps the
// low four bits of a system command for itself).
void FormWindow::SystemMenuChanged() {
  GetSystemMenu(hwnd_, TRUE);  // back to the window's own entries
  HMENU menu = GetSystemMenu(hwnd_, FALSE);
  const auto& entries = form_.systemMenuEntries();
  if (menu == nullptr || entries.empty()) return;
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  UINT_PTR command = kFirstSystemMenuCommand;
  for (const Form::SystemMenuEntry& entry : entries) {
    AppendMenuW(menu, MF_STRING, command, Widen(entry.caption).c_str());
    command += 0x10;
  }
}

bool FormWindow::ChooseSystemMenuEntry(WPARAM command) {
  const WPARAM chosen = command & 0xFFF0;
  if (chosen < kFirstSystemMenuCommand) return false;
  const std::size_t index = (chosen - kFirstSystemMenuCommand) / 0x10;
  if (index >= form_.systemMenuEntries().size()) return false;
  form_.SystemMenuChosen(index);
  return true;
}

// Window procedure ------------------------------------------------------------

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  LRESULT result = 0;
  // Windows never closes a form by itself: a close box the form did not
  // handle (while an exception waits) does nothing.
  bool handled = message == WM_CLOSE;
  if (self != nullptr) {
    self->backend_.Guard([&] { handled = self->Handle(message, wParam, lParam, result); });
  }
  return handled ? result : DefWindowProcW(window, message, wParam, lParam);
}

bool FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // WM_PAINT draws the whole background
      return true;
    case WM_PAINT:
      Paint();
      return true;
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      result = TRUE;
      return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      result = ColourControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      return result != 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return true;
    case WM_TIMER:
      if (Control* control = ControlById(static_cast<int>(wParam)); control != nullptr) {
        if (control->kind() == ControlKind::Timer) static_cast<Timer*>(control)->Fire();
        if (control->kind() == ControlKind::AnimatedPicture) {
          static_cast<AnimatedPicture*>(control)->NextFrame();
        }
      }
      return true;
    case WM_CLOSE:
      form_.RequestClose(UnloadMode::ControlMenu);
      return true;
    case WM_SYSCOMMAND:
      return ChooseSystemMenuEntry(wParam);
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return true;
    case WM_SETCURSOR:
      if (SetCursorOver(reinterpret_cast<HWND>(wParam))) {
        result = TRUE;
        return true;
      }
      return false;
    case DM_GETDEFID:
      if (Control* button = form_.DefaultButton()) {
        result = MAKELRESULT(ControlIdOf(*button), DC_HASDEFID);
        return true;
      }
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      ClickPicture(lParam, message == WM_LBUTTONDBLCLK);
      return true;
    case WM_EXITSIZEMOVE: {
      // The user moved or sized the window: the form learns where it is.
      RECT rect;
      GetWindowRect(hwnd_, &rect);
      const PixelScale& scale = backend_.scale();
      form_.Move(scale.TwipsX(rect.left), scale.TwipsY(rect.top), scale.TwipsX(rect.right - rect.left),
                 scale.TwipsY(rect.bottom - rect.top));
      return true;
    }
    default:
      return false;
  }
}

void FormWindow::OnCommand(int id, int code) {
  if (id == IDOK || id == IDCANCEL) {  // Enter without a default button, Esc
    Control* button = id == IDOK ? form_.DefaultButton() : form_.CancelButton();
    if (Usable(button)) static_cast<CommandButton*>(button)->Click();
    return;
  }
  Control* control = ControlById(id);
  if (!Usable(control)) return;
  auto child = children_.find(control);
  HWND window = child == children_.end() ? nullptr : child->second;
  switch (control->kind()) {
    case ControlKind::CommandButton:
      if (code == BN_CLICKED) static_cast<CommandButton*>(control)->Click();
      break;
    case ControlKind::CheckBox:
      if (code == BN_CLICKED) static_cast<CheckBox*>(control)->Toggle();
      break;
    case ControlKind::OptionButton:
      if (code == BN_CLICKED) static_cast<OptionButton*>(control)->value = true;
      break;
    case ControlKind::Label:
    case ControlKind::PictureBox:
      if (code == STN_CLICKED) {
        if (control->kind() == ControlKind::Label) static_cast<Label*>(control)->Click();
        if (control->kind() == ControlKind::PictureBox) static_cast<PictureBox*>(control)->Click();
      } else if (code == STN_DBLCLK) {
        control->DoubleClick();
      }
      break;
    case ControlKind::TextBox:
      if (code == EN_CHANGE) static_cast<TextBox*>(control)->text = WindowTextUtf8(window);
      break;
    case ControlKind::ListBox:
      if (code == LBN_SELCHANGE) {
        static_cast<ListBox*>(control)->listIndex = static_cast<int>(SendMessageW(window, LB_GETCURSEL, 0, 0));
      } else if (code == LBN_DBLCLK) {
        control->DoubleClick();
      }
      break;
    case ControlKind::FolderList: {
      auto* folders = static_cast<FolderList*>(control);
      int chosen = static_cast<int>(SendMessageW(window, LB_GETCURSEL, 0, 0));
      if (code == LBN_SELCHANGE) folders->listIndex = chosen;
      if (code == LBN_DBLCLK) folders->Open(chosen);
      break;
    }
    case ControlKind::DriveList:
      if (code == CBN_SELCHANGE) {
        auto* drives = static_cast<DriveList*>(control);
        auto chosen = static_cast<std::size_t>(SendMessageW(window, CB_GETCURSEL, 0, 0));
        if (chosen < drives->entries().size()) {
          drives->SelectDrive(std::string(1, drives->entries()[chosen].letter));
        }
      }
      break;
    default:
      break;
  }
}

void FormWindow::OnActivate(bool active) {
  if (!active) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(hwnd_, focus)) savedFocus_ = focus;
    return;
  }
  // Back to the control that had the focus, or the first in tab order.
  HWND focus = savedFocus_ != nullptr && IsWindow(savedFocus_) && IsWindowVisible(savedFocus_) &&
                       IsWindowEnabled(savedFocus_)
                   ? savedFocus_
                   : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  if (focus != nullptr) ::SetFocus(focus);
  backend_.Activated(*this);
}

bool FormWindow::SetCursorOver(HWND over) {
  MousePointer pointer = backend_.screenPointer();
  if (pointer == MousePointer::Default) {
    if (const Control* control = ControlByWindow(over)) {
      pointer = control->mousePointer();
    } else if (over == hwnd_) {
      pointer = form_.mousePointer();
    }
  }
  if (pointer == MousePointer::Default) return false;
  SetCursor(CursorOf(pointer));
  return true;
}

void FormWindow::ClickPicture(LPARAM position, bool twice) {
  POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  const PixelScale& scale = backend_.scale();
  const std::vector<Control*>& controls = form_.controls();
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    if ((*control)->kind() != ControlKind::Image || !Usable(*control)) continue;
    RECT bounds = scale.Rect((*control)->left(), (*control)->top(), (*control)->width(), (*control)->height());
    if (!PtInRect(&bounds, point)) continue;
    if (twice) {
      (*control)->DoubleClick();
    } else {
      static_cast<Image*>(*control)->Click();
    }
    return;
  }
}

// Drawing ---------------------------------------------------------------------

void FormWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  DrawBuffered(dc, paint.rcPaint, [&](HDC buffer) {
    PaintSurface(buffer, form_, paint.rcPaint, backend_.gdi(), backend_.scale());
  });
  EndPaint(hwnd_, &paint);
}

void FormWindow::DrawItem(const DRAWITEMSTRUCT& item) {
  const Control* control = ControlById(static_cast<int>(item.CtlID));
  if (control == nullptr) return;
  if (control->kind() == ControlKind::Label) {
    DrawBuffered(item.hDC, item.rcItem, [&](HDC buffer) {
      DrawLabel(buffer, *static_cast<const Label*>(control), backend_.gdi(), backend_.scale());
    });
  } else if (control->kind() == ControlKind::PictureBox) {
    DrawPictureBox(item.hDC, item.rcItem, *static_cast<const PictureBox*>(control), backend_.gdi());
  } else if (control->kind() == ControlKind::CommandButton) {
    DrawBuffered(item.hDC, item.rcItem, [&](HDC buffer) {
      DrawButton(buffer, item.rcItem, item.itemState, *static_cast<const CommandButton*>(control),
                 backend_.gdi());
    });
  } else if (control->kind() == ControlKind::AnimatedPicture) {
    DrawBuffered(item.hDC, item.rcItem, [&](HDC buffer) {
      DrawAnimatedPicture(buffer, *static_cast<const AnimatedPicture*>(control), backend_.gdi(),
                          backend_.scale());
    });
  }
}

LRESULT FormWindow::ColourControl(HDC dc, HWND child) {
  const Control* control = ControlByWindow(child);
  if (control == nullptr) return 0;
  SetTextColor(dc, ToColorRef(control->foreColor()));
  SetBkColor(dc, ToColorRef(control->backColor()));
  return reinterpret_cast<LRESULT>(backend_.gdi().BrushFor(control->backColor()));
}

void FormWindow::RedrawAll() {
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Children, timers, frame -------------------------------------------------------

void FormWindow::CreateChild(Control& control) {
  HWND child = CreateControlWindow(hwnd_, control, backend_.gdi(), backend_.scale());
  if (child != nullptr) children_[&control] = child;
}

void FormWindow::DestroyChild(const Control& control) {
  auto child = children_.find(&control);
  if (child == children_.end()) return;
  if (savedFocus_ == child->second) savedFocus_ = nullptr;
  DestroyWindow(child->second);
  children_.erase(child);
}

void FormWindow::SyncTimer(Timer& timer) {
  auto id = static_cast<UINT_PTR>(ControlIdOf(timer));
  if (timer.running()) {
    SetTimer(hwnd_, id, static_cast<UINT>(timer.interval()), nullptr);  // starts the interval again
  } else {
    KillTimer(hwnd_, id);
  }
}

// A playing, shown animation moves on when its frame's time is over; the
// timer starts again for each frame, with that frame's time.
void FormWindow::SyncAnimation(AnimatedPicture& animation) {
  auto id = static_cast<UINT_PTR>(ControlIdOf(animation));
  if (animation.playing() && animation.visible() && animation.frames().size() > 1) {
    SetTimer(hwnd_, id, static_cast<UINT>(animation.FrameTime()), nullptr);
  } else {
    KillTimer(hwnd_, id);
  }
}

void FormWindow::ApplyFrame() {
  FrameStyle frame = FrameStyleOf(form_);
  auto keep = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)) & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE);
  SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(frame.style | keep));
  SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, static_cast<LONG_PTR>(frame.exStyle));
  PlaceWindow(SWP_FRAMECHANGED);
}

void FormWindow::PlaceWindow(UINT extraFlags) {
  const PixelScale& scale = backend_.scale();
  SetWindowPos(hwnd_, nullptr, scale.X(form_.left()), scale.Y(form_.top()), scale.X(form_.width()),
               scale.Y(form_.height()), SWP_NOZORDER | SWP_NOACTIVATE | extraFlags);
}

void FormWindow::ReorderTabs() {
  std::vector<std::tuple<int, int, HWND>> order;
  for (const auto& [control, window] : children_) order.emplace_back(control->tabIndex(), control->id(), window);
  std::sort(order.begin(), order.end());
  HWND after = HWND_TOP;
  for (const auto& [tabIndex, id, window] : order) {
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = window;
  }
}

Control* FormWindow::ControlById(int controlId) const {
  for (Control* control : form_.controls()) {
    if (ControlIdOf(*control) == controlId) return control;
  }
  return nullptr;
}

Control* FormWindow::ControlByWindow(HWND child) const {
  for (Control* control : form_.controls()) {
    auto found = children_.find(control);
    if (found != children_.end() && found->second == child) return control;
  }
  return nullptr;
}

}  // namespace zeb::toolkit::win32
