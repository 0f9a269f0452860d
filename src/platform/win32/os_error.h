// Windows error codes as the platform layer reports them. The codes are
// Windows' own, so a code the layer does not name passes through as its
// number.
#pragma once

#include "platform/win32/windows_api.h"

#include "platform/result.h"

namespace zeb::win32 {

// GetLastError after a failed call. A failure that left no code is reported
// as InvalidFunction, so it never reads as success.
platform::OsError LastOsError();

// The Windows error inside an HRESULT of facility Win32; any other failing
// HRESULT passes through as its number.
platform::OsError HResultToOsError(HRESULT result);

}  // namespace zeb::win32
