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

void RealUserInterface::WaitPumpingMessages(const std::string& timerName,
                                            std::uint32_t milliseconds) {
  HANDLE timer = ::CreateWaitableTimerW(nullptr, TRUE, ToUtf16(timerName).c_str());
  if (timer == nullptr) return;
  LARGE_INTEGER due;
  due.QuadPart = -static_cast<LONGLONG>(milliseconds) * 10000;  // relative, 100 ns units
  if (::SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    while (::MsgWaitForMultipleObjects(1, &timer, FALSE, INFINITE, QS_ALLINPUT) !=
           WAIT_OBJECT_0) {
      PumpMessages();
    }
  }
  ::CloseHandle(timer);
}

}  // namespace zeb::win32
