#include "platform/win32/module_resource.h"

namespace zeb::win32 {

using platform::OsError;

platform::Result<std::string> ReadModuleResource(HMODULE module, LPCWSTR type, LPCWSTR name) {
  ::SetLastError(NO_ERROR);
  HRSRC found = ::FindResourceW(module, name, type);
  if (found == nullptr) {
    DWORD error = ::GetLastError();
    // A module without any resources has none of this type either.
    if (error == ERROR_RESOURCE_DATA_NOT_FOUND) return OsError::ResourceTypeNotFound;
    return error != NO_ERROR ? static_cast<OsError>(error) : OsError::ResourceNotFound;
  }
  DWORD size = ::SizeofResource(module, found);
  HGLOBAL loaded = ::LoadResource(module, found);
  const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
  if (bytes == nullptr) return OsError::ResourceNotFound;
  return std::string(static_cast<const char*>(bytes), size);
}

}  // namespace zeb::win32
