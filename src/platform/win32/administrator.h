// Whether the program's user belongs to the Administrators group (NT only).
#pragma once

#include "platform/result.h"

namespace zeb::win32 {

// CheckTokenMembership where Windows has it (2000 and later: a deny-only
// group of a filtered token does not count); else the process token's groups.
platform::Result<bool> TokenIsAdministrator();

}  // namespace zeb::win32
