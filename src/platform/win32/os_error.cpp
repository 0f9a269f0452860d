#include "platform/win32/os_error.h"

namespace zeb::win32 {

platform::OsError LastOsError() {
  DWORD code = ::GetLastError();
  return static_cast<platform::OsError>(code != ERROR_SUCCESS ? code : ERROR_INVALID_FUNCTION);
}

platform::OsError HResultToOsError(HRESULT result) {
  if (SUCCEEDED(result)) return platform::OsError::None;
  if (HRESULT_FACILITY(result) == FACILITY_WIN32) {
    return static_cast<platform::OsError>(HRESULT_CODE(result));
  }
  return static_cast<platform::OsError>(static_cast<std::uint32_t>(result));
}

}  // namespace zeb::win32
