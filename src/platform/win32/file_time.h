// FILETIME and the platform's FileTime hold the same 64-bit count.
#pragma once

#include "platform/files.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

inline platform::FileTime FromFileTime(const FILETIME& time) {
  return {(static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime};
}

inline FILETIME ToFileTime(platform::FileTime time) {
  return {static_cast<DWORD>(time.ticks & 0xFFFFFFFFu), static_cast<DWORD>(time.ticks >> 32)};
}

}  // namespace zeb::win32
