// Version resources of programs and libraries (GetFileVersionInfoW of
// version.dll, loaded from the System folder when first needed).
#include "platform/win32/files.h"
#include "platform/win32/os_error.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

namespace {

using GetFileVersionInfoSizeFunction = DWORD(WINAPI*)(LPCWSTR, LPDWORD);
using GetFileVersionInfoFunction = BOOL(WINAPI*)(LPCWSTR, DWORD, DWORD, LPVOID);

RuntimeLibrary& VersionLibrary() {
  static RuntimeLibrary library(L"version.dll");
  return library;
}

}  // namespace

Result<platform::VersionInfo> RealFileSystem::ReadVersionInfo(const std::string& path) {
  auto getSize = VersionLibrary().Find<GetFileVersionInfoSizeFunction>("GetFileVersionInfoSizeW");
  auto getInfo = VersionLibrary().Find<GetFileVersionInfoFunction>("GetFileVersionInfoW");
  if (getSize == nullptr || getInfo == nullptr) return OsError::ModuleNotFound;
  std::wstring native = Native(path);
  DWORD ignored = 0;
  DWORD size = getSize(native.c_str(), &ignored);
  if (size == 0) {
    DWORD error = ::GetLastError();
    // A program or library without a version resource.
    if (error == ERROR_RESOURCE_DATA_NOT_FOUND || error == ERROR_RESOURCE_TYPE_NOT_FOUND ||
        error == ERROR_RESOURCE_NAME_NOT_FOUND) {
      return OsError::ResourceTypeNotFound;
    }
    return LastOsError();
  }
  std::string block(size, '\0');
  if (!getInfo(native.c_str(), 0, size, block.data())) return LastOsError();
  return platform::DecodeVersionBlock(block);
}

}  // namespace zeb::win32
