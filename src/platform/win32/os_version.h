// The Windows version as GetVersionExW reports it.
#pragma once

#include "platform/system_info.h"

namespace zeb::win32 {

// The basic structure first; the extended one (service pack numbers, suite,
// product type) where Windows has it, which is above major version 4.
platform::OsVersion QueryOsVersion();

}  // namespace zeb::win32
