// The families that reach into libraries loaded when first used (wininet,
// sensapi, winmm, srclient), and the message loop.
#include <gtest/gtest.h>

#include "platform/win32/media.h"
#include "platform/win32/network.h"
#include "platform/win32/restore_points.h"
#include "platform/win32/user_interface.h"

namespace zeb::win32 {
namespace {

using platform::OsError;

TEST(Services, NetworkStateIsAnswered) {
  RealNetwork network;
  auto state = network.InternetConnectedState();
  ASSERT_TRUE(state.ok()) << ToNumber(state.error());
  std::uint32_t flags = 0;
  auto alive = network.IsNetworkAlive(flags);
  ASSERT_TRUE(alive.ok()) << ToNumber(alive.error());
  if (*alive) {
    EXPECT_NE(flags, 0u);
  }
}

TEST(Services, MediaCommandsAnswerTextOrTheirErrorNumber) {
  RealMedia media;
  auto devices = media.SendCommand("sysinfo all quantity");
  ASSERT_TRUE(devices.ok()) << ToNumber(devices.error());
  EXPECT_FALSE(devices->empty());
  EXPECT_EQ(ToNumber(media.SendCommand("zeb nonsense").error()), 261u);  // MCIERR_UNRECOGNIZED_COMMAND
}

TEST(Services, RestorePointCallsReachSystemRestore) {
  // Wine's srclient.dll refuses every restore point (and lacks
  // SRRemoveRestorePoint altogether); what is checked is that the call is made.
  RealRestorePoints points;
  auto begun = points.BeginRestorePoint("Zeb platform test",
                                        platform::restore_point_type::ApplicationInstall);
  EXPECT_NE(begun.error(), OsError::CallNotImplemented);
  if (begun.ok()) {
    EXPECT_TRUE(points.EndRestorePoint(*begun, platform::restore_point_type::CancelledOperation)
                    .ok());
  }
}

// A message-only window that counts what it is sent.
LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) {
    ++*reinterpret_cast<int*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

TEST(Services, PumpMessagesRunsPendingMessagesAndLeavesQuitToTheLoop) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = CountingProcedure;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"ZebPumpTest";
  ASSERT_NE(::RegisterClassW(&windowClass), 0);
  HWND window = ::CreateWindowExW(0, L"ZebPumpTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  int received = 0;
  ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));

  RealUserInterface ui;
  ::PostMessageW(window, WM_APP, 0, 0);
  ::PostMessageW(window, WM_APP, 0, 0);
  ui.PumpMessages();
  EXPECT_EQ(received, 2);

  ::PostQuitMessage(5);
  ui.PumpMessages();
  MSG message;
  ASSERT_TRUE(::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 5u);

  ::DestroyWindow(window);
  ::UnregisterClassW(L"ZebPumpTest", windowClass.hInstance);
}

}  // namespace
}  // namespace zeb::win32
