// The system's own folders and 64-bit file-system redirection.
#include "platform/win32/files.h"
#include "platform/win32/os_error.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;
using platform::Status;

Result<std::string> RealFileSystem::WindowsFolder() {
  return ReadApiText([](wchar_t* buffer, DWORD size) {
    return ::GetWindowsDirectoryW(buffer, size);
  });
}

Result<std::string> RealFileSystem::SystemFolder() {
  return ReadApiText([](wchar_t* buffer, DWORD size) {
    return ::GetSystemDirectoryW(buffer, size);
  });
}

Result<std::string> RealFileSystem::SystemWow64Folder() {
  // Windows before XP lacks the function; 32-bit Windows answers
  // ERROR_CALL_NOT_IMPLEMENTED itself.
  using GetSystemWow64DirectoryFunction = UINT(WINAPI*)(LPWSTR, UINT);
  auto getWow64 = FindImportedFunction<GetSystemWow64DirectoryFunction>(
      L"kernel32.dll", "GetSystemWow64DirectoryW");
  if (getWow64 == nullptr) return OsError::CallNotImplemented;
  return ReadApiText([getWow64](wchar_t* buffer, DWORD size) { return getWow64(buffer, size); });
}

Result<std::string> RealFileSystem::TempFolder() {
  return ReadApiText([](wchar_t* buffer, DWORD size) { return ::GetTempPathW(size, buffer); });
}

Status RealFileSystem::DisableWow64FsRedirection() { return redirection_.Disable(); }

Status RealFileSystem::RevertWow64FsRedirection() { return redirection_.Revert(); }

}  // namespace zeb::win32
