// Text at the Windows API boundary: the program keeps UTF-8, the wide
// functions take UTF-16.
#pragma once

#include "platform/win32/windows_api.h"

#include <string>
#include <string_view>

#include "platform/result.h"
#include "platform/win32/os_error.h"

namespace zeb::win32 {

std::wstring ToUtf16(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

// The text of a wide API that fills a buffer and, when the buffer is too
// small, answers the size it needs (GetSystemDirectoryW, GetTempPathW,
// GetShortPathNameW, ...): `call(buffer, size)` returns the API's answer.
// Zero is a failure reported by GetLastError.
template <class Call>
platform::Result<std::string> ReadApiText(const Call& call) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return LastOsError();
    if (length < buffer.size()) {
      buffer.resize(length);
      return ToUtf8(buffer);
    }
    buffer.resize(length + 1);
  }
}

}  // namespace zeb::win32
