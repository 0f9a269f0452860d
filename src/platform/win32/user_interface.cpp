#include "platform/win32/user_interface.h"

#include "platform/win32/utf16.h"

namespace zeb::win32 {

int RealUserInterface::ShowMessageBox(const std::string& text, const std::string& caption,
                                      std::uint32_t flags) {
  return ::MessageBoxW(nullptr, ToUtf16(text).c_str(), ToUtf16(caption).c_str(), flags);
}

void RealUserInterface::PumpMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the loop that owns the thread.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace zeb::win32
