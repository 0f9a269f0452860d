#include "platform/win32/system_info.h"

#include "platform/win32/administrator.h"
#include "platform/win32/os_error.h"
#include "platform/win32/os_version.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/utf16.h"
#include "platform/win32/wow64.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

platform::OsVersion RealSystemInfo::GetVersion() { return QueryOsVersion(); }

Result<bool> RealSystemInfo::IsWow64Process() { return IsWow64ProcessAs32Bit(); }

Result<platform::MemoryStatus> RealSystemInfo::GetMemoryStatusEx() {
  // Windows 95, 98 and NT 4 lack it.
  using GlobalMemoryStatusExFunction = BOOL(WINAPI*)(LPMEMORYSTATUSEX);
  auto query =
      FindImportedFunction<GlobalMemoryStatusExFunction>(L"kernel32.dll", "GlobalMemoryStatusEx");
  if (query == nullptr) return OsError::CallNotImplemented;
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof(status);
  if (!query(&status)) return LastOsError();
  return platform::MemoryStatus{status.dwMemoryLoad,     status.ullTotalPhys,
                                status.ullAvailPhys,     status.ullTotalPageFile,
                                status.ullAvailPageFile, status.ullTotalVirtual,
                                status.ullAvailVirtual};
}

platform::MemoryStatus RealSystemInfo::GetMemoryStatus() {
  MEMORYSTATUS status{};
  status.dwLength = sizeof(status);
  ::GlobalMemoryStatus(&status);
  return platform::MemoryStatus{status.dwMemoryLoad,     status.dwTotalPhys,
                                status.dwAvailPhys,      status.dwTotalPageFile,
                                status.dwAvailPageFile,  status.dwTotalVirtual,
                                status.dwAvailVirtual};
}

platform::DisplayMode RealSystemInfo::GetDisplayMode() {
  platform::DisplayMode mode;
  HDC screen = ::GetDC(nullptr);
  if (screen == nullptr) return mode;
  mode.width = static_cast<std::uint32_t>(::GetDeviceCaps(screen, HORZRES));
  mode.height = static_cast<std::uint32_t>(::GetDeviceCaps(screen, VERTRES));
  mode.bitsPerPixel = static_cast<std::uint32_t>(::GetDeviceCaps(screen, BITSPIXEL));
  mode.dpi = static_cast<std::uint32_t>(::GetDeviceCaps(screen, LOGPIXELSX));
  ::ReleaseDC(nullptr, screen);
  return mode;
}

Result<std::string> RealSystemInfo::GetEnvironmentVariable(const std::string& name) {
  EnvironmentLookup lookup = EnvironmentVariableAs32Bit(name);
  if (lookup.fixedValue) return *lookup.fixedValue;
  std::wstring wideName = ToUtf16(lookup.name);
  std::wstring value(MAX_PATH, L'\0');
  for (;;) {
    ::SetLastError(NO_ERROR);
    DWORD length =
        ::GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      DWORD error = ::GetLastError();
      if (error == ERROR_ENVVAR_NOT_FOUND) return OsError::FileNotFound;
      if (error != NO_ERROR) return static_cast<OsError>(error);
      return std::string();  // set, and empty
    }
    if (length < value.size()) {
      value.resize(length);
      return ToUtf8(value);
    }
    value.resize(length);
  }
}

Result<bool> RealSystemInfo::IsAdministrator() {
  // Windows 95, 98 and ME have no user rights to speak of.
  if (QueryOsVersion().platformId != VER_PLATFORM_WIN32_NT) return true;
  return TokenIsAdministrator();
}

std::string RealSystemInfo::UserName() {
  wchar_t name[257] = {};  // UNLEN + 1
  DWORD size = 257;
  return ::GetUserNameW(name, &size) ? ToUtf8(name) : std::string();
}

std::string RealSystemInfo::ComputerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  return ::GetComputerNameW(name, &size) ? ToUtf8(name) : std::string();
}

}  // namespace zeb::win32
