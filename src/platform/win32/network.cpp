#include "platform/win32/network.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

namespace {

using InternetGetConnectedStateFunction = BOOL(WINAPI*)(LPDWORD, DWORD);
using IsNetworkAliveFunction = BOOL(WINAPI*)(LPDWORD);

}  // namespace

Result<platform::ConnectionState> RealNetwork::InternetConnectedState() {
  auto query = wininet_.Find<InternetGetConnectedStateFunction>("InternetGetConnectedState");
  if (query == nullptr) return OsError::CallNotImplemented;
  DWORD flags = 0;
  bool connected = query(&flags, 0) != FALSE;
  return platform::ConnectionState{connected, flags};
}

Result<bool> RealNetwork::IsNetworkAlive(std::uint32_t& flags) {
  auto query = sensapi_.Find<IsNetworkAliveFunction>("IsNetworkAlive");
  if (query == nullptr) return OsError::CallNotImplemented;
  DWORD answer = 0;
  ::SetLastError(NO_ERROR);
  bool alive = query(&answer) != FALSE;
  flags = answer;
  // "Not alive" with an error code means the state could not be found out.
  DWORD error = alive ? NO_ERROR : ::GetLastError();
  if (error != NO_ERROR) return static_cast<OsError>(error);
  return alive;
}

}  // namespace zeb::win32
