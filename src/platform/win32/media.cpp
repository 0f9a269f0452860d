#include "platform/win32/media.h"

#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

Result<std::string> RealMedia::SendCommand(const std::string& command) {
  using SendStringFunction = DWORD(WINAPI*)(LPCWSTR, LPWSTR, UINT, HANDLE);  // MCIERROR
  auto send = winmm_.Find<SendStringFunction>("mciSendStringW");
  if (send == nullptr) return OsError::CallNotImplemented;
  wchar_t answer[512] = {};
  DWORD error = send(ToUtf16(command).c_str(), answer, 512, nullptr);
  if (error != 0) return static_cast<OsError>(error);
  return ToUtf8(answer);
}

}  // namespace zeb::win32
