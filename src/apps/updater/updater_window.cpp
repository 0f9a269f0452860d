#include "apps/updater/updater_window.h"

#include "platform/win32/utf16.h"

namespace zeb::updater {
namespace {

constexpr const wchar_t* kClassName = L"ZEBInternetUpdater";
constexpr int kCancelId = 2;
constexpr int kWidth = 440;
constexpr int kHeight = 160;
const RECT kBar{16, 50, 408, 72};

}  // namespace

UpdaterWindow::UpdaterWindow() {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &UpdaterWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  ::RegisterClassW(&windowClass);
  const int x = (::GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (::GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  window_ = ::CreateWindowExW(0, kClassName, L"Internet Updater",
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                              kWidth, kHeight, nullptr, nullptr, instance, nullptr);
  if (window_ == nullptr) return;
  ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  font_ = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  label_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT, 16, 14, 392, 32,
                             window_, nullptr, instance, nullptr);
  cancel_ =
      ::CreateWindowExW(0, L"BUTTON", L"Cancel", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 318, 84, 90,
                        26, window_, reinterpret_cast<HMENU>(kCancelId), instance, nullptr);
  ::SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  ::SendMessageW(cancel_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  ::ShowWindow(window_, SW_SHOWNORMAL);
  ::UpdateWindow(window_);
}

UpdaterWindow::~UpdaterWindow() {
  if (window_ != nullptr) ::DestroyWindow(window_);
}

void UpdaterWindow::SetText(const std::string& text) {
  if (label_ != nullptr) ::SetWindowTextW(label_, win32::ToUtf16(text).c_str());
  Pump();
}

void UpdaterWindow::SetProgress(std::uint64_t done, std::uint64_t total) {
  const unsigned permille =
      total == 0 ? 0u : static_cast<unsigned>(done >= total ? 1000 : done * 1000 / total);
  if (permille == permille_ || window_ == nullptr) return;
  permille_ = permille;
  ::InvalidateRect(window_, &kBar, FALSE);
}

bool UpdaterWindow::Pump() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return !cancelled_;
}

void UpdaterWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(window_, &paint);
  RECT frame = kBar;
  ::FillRect(dc, &frame, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  ::FrameRect(dc, &frame, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
  RECT filled{frame.left + 2, frame.top + 2,
              frame.left + 2 + static_cast<LONG>((frame.right - frame.left - 4) * permille_ / 1000),
              frame.bottom - 2};
  if (filled.right > filled.left) {
    ::FillRect(dc, &filled, reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
  }
  ::EndPaint(window_, &paint);
}

// Nothing here can throw: it only paints and records the user's cancel.
LRESULT CALLBACK UpdaterWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  auto* self = reinterpret_cast<UpdaterWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self != nullptr) {
    switch (message) {
      case WM_PAINT:
        self->Paint();
        return 0;
      case WM_COMMAND:
        if (LOWORD(w) == kCancelId) {
          self->cancelled_ = true;
          ::EnableWindow(self->cancel_, FALSE);
        }
        return 0;
      case WM_CLOSE:
        self->cancelled_ = true;
        return 0;
      default:
        break;
    }
  }
  return ::DefWindowProcW(window, message, w, l);
}

}  // namespace zeb::updater
