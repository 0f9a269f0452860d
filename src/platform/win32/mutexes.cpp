#include "platform/win32/mutexes.h"

#include "platform/win32/os_error.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::MutexHandle;
using platform::Result;
using platform::Status;

namespace {

HANDLE ToHandle(MutexHandle mutex) {
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(mutex));
}

MutexHandle FromHandle(HANDLE handle) {
  return static_cast<MutexHandle>(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace

Result<platform::MutexCreation> RealMutexes::CreateMutex(const std::string& name,
                                                         bool initialOwner) {
  HANDLE mutex = ::CreateMutexW(nullptr, initialOwner, ToUtf16(name).c_str());
  if (mutex == nullptr) return LastOsError();
  return platform::MutexCreation{FromHandle(mutex), ::GetLastError() == ERROR_ALREADY_EXISTS};
}

Result<MutexHandle> RealMutexes::OpenMutex(const std::string& name, std::uint32_t access) {
  HANDLE mutex = ::OpenMutexW(access, FALSE, ToUtf16(name).c_str());
  if (mutex == nullptr) return LastOsError();
  return FromHandle(mutex);
}

Status RealMutexes::ReleaseMutex(MutexHandle mutex) {
  return ::ReleaseMutex(ToHandle(mutex)) ? Status::Ok() : Status(LastOsError());
}

Status RealMutexes::CloseMutex(MutexHandle mutex) {
  return ::CloseHandle(ToHandle(mutex)) ? Status::Ok() : Status(LastOsError());
}

Status RealMutexes::ShareMutexWith(MutexHandle mutex, platform::ProcessHandle process) {
  HANDLE target = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(process));
  HANDLE copy = nullptr;  // valid in the other process only; it closes when that process ends
  if (!::DuplicateHandle(::GetCurrentProcess(), ToHandle(mutex), target, &copy, 0, FALSE,
                         DUPLICATE_SAME_ACCESS)) {
    return LastOsError();
  }
  return Status::Ok();
}

}  // namespace zeb::win32
