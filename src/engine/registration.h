// Self-registration of libraries: a 32-bit library's own entry point on a
// thread with a time limit, a 64-bit one through the System folder's
// regsvr32.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// Calls "DllRegisterServer" (or "DllUnregisterServer") of the library on a
// thread of its own. True when the entry point ran to its end within 10
// seconds; its own return value is not looked at.
bool RegisterServer32(Run& run, const std::string& path, bool unregister);

// Runs systemFolder + "\regsvr32.exe" silently on the library and waits for
// it. True when the program could be started; its exit code is not looked at.
bool RegisterServer64(Run& run, const std::string& systemFolder, const std::string& path,
                      bool unregister);

}  // namespace zeb
