// Asking a running program to end as a user would: its visible top-level
// windows get the close message, so it can save its work or ask first.
#include "platform/win32/processes.h"

namespace zeb::win32 {
namespace {

struct CloseRequest {
  DWORD processId = 0;
  std::size_t asked = 0;
};

// Called by EnumWindows for every top-level window; never throws.
BOOL CALLBACK AskWindowToClose(HWND window, LPARAM parameter) noexcept {
  auto* request = reinterpret_cast<CloseRequest*>(parameter);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  // Owned windows (dialogs, tool windows) close with their owner.
  if (owner == request->processId && ::IsWindowVisible(window) &&
      ::GetWindow(window, GW_OWNER) == nullptr && ::PostMessageW(window, WM_CLOSE, 0, 0)) {
    ++request->asked;
  }
  return TRUE;
}

}  // namespace

std::size_t RealProcesses::AskProcessToClose(std::uint32_t processId) {
  CloseRequest request;
  request.processId = processId;
  ::EnumWindows(AskWindowToClose, reinterpret_cast<LPARAM>(&request));
  return request.asked;
}

}  // namespace zeb::win32
