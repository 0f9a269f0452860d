#include "platform/win32/os_version.h"

#include "platform/win32/windows_api.h"

#include "platform/win32/utf16.h"

namespace zeb::win32 {
namespace {

// GetVersionExW is marked deprecated in newer headers; it is the call whose
// answer the program wants, compatibility shims included.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
bool CallGetVersion(OSVERSIONINFOW& info) { return ::GetVersionExW(&info) != FALSE; }
#pragma GCC diagnostic pop

}  // namespace

platform::OsVersion QueryOsVersion() {
  platform::OsVersion version;
  OSVERSIONINFOW basic{};
  basic.dwOSVersionInfoSize = sizeof(basic);
  if (!CallGetVersion(basic)) return version;
  version.major = basic.dwMajorVersion;
  version.minor = basic.dwMinorVersion;
  version.build = basic.dwBuildNumber;
  version.platformId = basic.dwPlatformId;
  version.servicePackText = ToUtf8(basic.szCSDVersion);
  if (version.major <= 4) return version;

  OSVERSIONINFOEXW extended{};
  extended.dwOSVersionInfoSize = sizeof(extended);
  if (!CallGetVersion(reinterpret_cast<OSVERSIONINFOW&>(extended))) return version;
  version.hasExtendedInfo = true;
  version.servicePackMajor = extended.wServicePackMajor;
  version.servicePackMinor = extended.wServicePackMinor;
  version.suiteMask = extended.wSuiteMask;
  version.productType = extended.wProductType;
  return version;
}

}  // namespace zeb::win32
