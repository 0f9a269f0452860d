#include "forms/win32/win32_backend.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/win32/form_window.h"
#include "forms/win32/message_loop.h"
#include "forms/win32/wide_text.h"
#include "platform/win32/runtime_library.h"

namespace zeb::toolkit::win32 {

namespace {

constexpr wchar_t kAppClassName[] = L"ZebSetupApplication";

// Messages a pump handles at most before it returns, so that a flood of
// timer messages cannot keep it from returning.
constexpr int kMessagesPerPump = 1000;

PixelScale ScreenScale() {
  HDC screen = GetDC(nullptr);
  PixelScale scale{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
  ReleaseDC(nullptr, screen);
  if (scale.dpiX <= 0) scale.dpiX = 96;
  if (scale.dpiY <= 0) scale.dpiY = 96;
  return scale;
}

void RegisterClasses() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.style = CS_DBLCLKS;
  form.lpfnWndProc = FormWindow::WindowProc;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.lpszClassName = kFormClassName;
  RegisterClassExW(&form);  // fails harmlessly when a backend made it before

  WNDCLASSEXW app{};
  app.cbSize = sizeof app;
  app.lpfnWndProc = DefWindowProcW;
  app.hInstance = instance;
  app.lpszClassName = kAppClassName;
  RegisterClassExW(&app);
}

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

}  // namespace

HCURSOR CursorOf(MousePointer pointer) {
  switch (pointer) {
    case MousePointer::Arrow: return LoadCursorW(nullptr, IDC_ARROW);
    case MousePointer::Hourglass: return LoadCursorW(nullptr, IDC_WAIT);
    case MousePointer::Hand: return LoadCursorW(nullptr, IDC_HAND);
    case MousePointer::IBeam: return LoadCursorW(nullptr, IDC_IBEAM);
    case MousePointer::Default: break;
  }
  return nullptr;
}

Win32Backend::Win32Backend() : scale_(ScreenScale()), gdi_(scale_) {
  // The common controls' window classes; comctl32 comes from the System
  // folder, its version from the program's manifest.
  static ::zeb::win32::RuntimeLibrary commonControls(L"comctl32.dll");
  using InitCommonControlsExFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  if (auto initialize = commonControls.Find<InitCommonControlsExFunction>("InitCommonControlsEx")) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    initialize(&controls);
  }
  RegisterClasses();
  // The hidden owner of the forms that have no taskbar button.
  appWindow_ = CreateWindowExW(WS_EX_TOOLWINDOW, kAppClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
}

Win32Backend::~Win32Backend() {
  if (appWindow_ != nullptr) DestroyWindow(appWindow_);
}

std::unique_ptr<FormPeer> Win32Backend::CreatePeer(Form& form) {
  return std::make_unique<FormWindow>(*this, form);
}

void Win32Backend::ShowModal(Form& form, Form* owner) {
  auto* window = static_cast<FormWindow*>(form.peer());
  Modal modal{window, {}, GetActiveWindow()};
  // The other windows of the program take no input while the form is up.
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabledWindow, reinterpret_cast<LPARAM>(&modal.disabled));
  std::erase(modal.disabled, window->hwnd());
  for (HWND other : modal.disabled) EnableWindow(other, FALSE);
  modals_.push_back(std::move(modal));
  struct EndOnExit {
    Win32Backend& backend;
    ~EndOnExit() {
      // A window hidden or unloaded ended its modal state already.
      if (FormWindow* shown = backend.modals_.back().window) backend.EndModal(*shown);
      backend.modals_.pop_back();
    }
  } endOnExit{*this};
  window->Show(owner);
  RunLoop([&] { return !form.loaded() || !form.visible(); });
}

void Win32Backend::RunMessageLoop() {
  RunLoop([&] { return !AnyFormAlive(); });
}

void Win32Backend::PumpMessages() {
  RethrowPending();
  MSG message;
  for (int count = 0; count < kMessagesPerPump && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
       ++count) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    DispatchOne(*this, message);
    RethrowPending();
  }
}

void Win32Backend::RunLoop(const std::function<bool()>& done) {
  RethrowPending();
  while (!done()) {
    MSG message;
    BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the loops outside this one
      return;
    }
    if (got == -1) return;
    DispatchOne(*this, message);
    RethrowPending();
  }
}

bool Win32Backend::AnyFormAlive() const {
  for (const FormWindow* window : windows_) {
    const Form& form = window->form();
    if (form.visible()) return true;
    for (const Control* control : form.controls()) {
      if (control->kind() == ControlKind::Timer && static_cast<const Timer*>(control)->running()) {
        return true;
      }
    }
  }
  return false;
}

Size Win32Backend::ScreenSize() const {
  return Size{scale_.TwipsX(GetSystemMetrics(SM_CXSCREEN)), scale_.TwipsY(GetSystemMetrics(SM_CYSCREEN))};
}

Size Win32Backend::FrameSize(const Form& form) const {
  FrameStyle frame = FrameStyleOf(form);
  RECT rect{0, 0, 0, 0};
  AdjustWindowRectEx(&rect, frame.style, FALSE, frame.exStyle);
  return Size{scale_.TwipsX(rect.right - rect.left), scale_.TwipsY(rect.bottom - rect.top)};
}

Size Win32Backend::MeasureText(std::string_view text, const Font& font, int wrapWidth) const {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, const_cast<GdiCache&>(gdi_).FontFor(font));
  std::wstring wide = Widen(text.empty() ? std::string_view("X") : text);
  RECT rect{0, 0, wrapWidth > 0 ? scale_.X(wrapWidth) : 0x7FFF, 0};
  UINT flags = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK : 0u);
  DrawTextW(screen, wide.c_str(), static_cast<int>(wide.size()), &rect, flags);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  int width = text.empty() ? 0 : scale_.TwipsX(rect.right - rect.left);
  return Size{width, scale_.TwipsY(rect.bottom - rect.top)};
}

// The font mapper gives the font of the asked face when it has the character
// set, else a font that has it, else a font without it.
bool Win32Backend::CanShowCharset(const Font& font) const {
  if (font.charset == charset::Default) return true;
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, const_cast<GdiCache&>(gdi_).FontFor(font));
  int given = GetTextCharset(screen);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return given == font.charset;
}

void Win32Backend::SetScreenMousePointer(MousePointer pointer) {
  screenPointer_ = pointer;
  SetCursor(pointer == MousePointer::Default ? LoadCursorW(nullptr, IDC_ARROW) : CursorOf(pointer));
}

FormWindow* Win32Backend::FindFormWindow(HWND window) const {
  auto found = std::find_if(windows_.begin(), windows_.end(),
                            [&](const FormWindow* known) { return known->hwnd() == window; });
  return found == windows_.end() ? nullptr : *found;
}

void Win32Backend::RethrowPending() {
  if (!pending_) return;
  std::exception_ptr pending = std::exchange(pending_, nullptr);
  std::rethrow_exception(pending);
}

void Win32Backend::Register(FormWindow& window) { windows_.push_back(&window); }

HWND Win32Backend::Forget(FormWindow& window) {
  HWND next = Hidden(window);
  std::erase(windows_, &window);
  return next;
}

HWND Win32Backend::Hidden(FormWindow& window) {
  if (lastActive_ == &window.form()) lastActive_ = nullptr;
  return EndModal(window);
}

HWND Win32Backend::EndModal(FormWindow& window) {
  for (Modal& modal : modals_) {
    if (modal.window != &window) continue;
    for (auto other = modal.disabled.rbegin(); other != modal.disabled.rend(); ++other) {
      if (IsWindow(*other)) EnableWindow(*other, TRUE);
    }
    modal.disabled.clear();
    modal.window = nullptr;
    return modal.previousActive;
  }
  return nullptr;
}

void Win32Backend::Activated(FormWindow& window) {
  std::erase(windows_, &window);
  windows_.push_back(&window);
  if (lastActive_ == &window.form()) return;
  lastActive_ = &window.form();
  window.form().Activated();
}

void Win32Backend::ActivateNext(HWND preferred) {
  auto usable = [](HWND candidate) {
    return candidate != nullptr && IsWindow(candidate) && IsWindowVisible(candidate) &&
           IsWindowEnabled(candidate);
  };
  if (!usable(preferred)) {
    preferred = nullptr;
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window) {
      if (usable((*window)->hwnd())) {
        preferred = (*window)->hwnd();
        break;
      }
    }
  }
  if (preferred != nullptr) SetActiveWindow(preferred);
}

void Win32Backend::Wake() const { PostMessageW(appWindow_, WM_NULL, 0, 0); }

}  // namespace zeb::toolkit::win32
