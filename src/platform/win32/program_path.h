// The full path of the running program (GetModuleFileNameW of the process).
#pragma once

#include <string>

namespace zeb::win32 {

std::wstring RunningProgramPath();

}  // namespace zeb::win32
