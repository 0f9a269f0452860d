// Folders of the run's own programs: a random name from the system's random
// source (rand_s), made with CreateDirectoryW, which fails for a folder that
// already exists, so nobody can have prepared it.
// The order of these headers matters.
// clang-format off
// rand_s is declared only with this defined, before the C library's headers.
#define _CRT_RAND_S
#include <stdlib.h>

// The Windows headers before sddl.h, which needs their macros.
#include "platform/win32/windows_api.h"

#include <sddl.h>
// clang-format on

#include <string>

#include "platform/win32/files.h"
#include "platform/win32/os_error.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

namespace {

constexpr int kAttempts = 16;

// Full control for the administrators and the system, nothing inherited.
constexpr const wchar_t* kAdministratorsOnly = L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)";

Result<std::string> RandomName() {
  unsigned int high = 0;
  unsigned int low = 0;
  if (rand_s(&high) != 0 || rand_s(&low) != 0) return OsError::AccessDenied;
  // "ZEB-" and both numbers in eight hexadecimal digits each, in capitals.
  std::string name = "ZEB-";
  for (unsigned int number : {high, low}) {
    for (int shift = 28; shift >= 0; shift -= 4) {
      name += "0123456789ABCDEF"[(number >> shift) & 0xF];
    }
  }
  return name;
}

}  // namespace

Result<std::string> RealFileSystem::CreatePrivateFolder(const std::string& parent,
                                                        bool administratorsOnly) {
  SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (administratorsOnly) {
    if (::ConvertStringSecurityDescriptorToSecurityDescriptorW(kAdministratorsOnly, SDDL_REVISION_1,
                                                               &descriptor, nullptr)) {
      attributes.lpSecurityDescriptor = descriptor;
    } else if (::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) {
      // (A Windows without security has no rights to set.)
      return LastOsError();
    }
  }
  Result<std::string> made = OsError::AlreadyExists;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Result<std::string> name = RandomName();
    if (!name) {
      made = name.error();
      break;
    }
    std::string path = parent + "\\" + *name;
    if (::CreateDirectoryW(Native(path).c_str(), &attributes)) {
      made = path;
      break;
    }
    made = LastOsError();
    if (made.error() != OsError::AlreadyExists) break;
  }
  if (descriptor != nullptr) ::LocalFree(descriptor);
  return made;
}

}  // namespace zeb::win32
