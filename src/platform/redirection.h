// 64-bit file-system redirection as a pure rule: where a path that a 32-bit
// program names really lies on 64-bit Windows. The simulated computer applies
// it to every file operation; the Windows x64 build applies it to behave as
// the 32-bit program the setup program is.
#pragma once

#include <string>
#include <string_view>

namespace zeb::platform {

struct RedirectionFolders {
  std::string system;       // "C:\Windows\System32"
  std::string systemWow64;  // "C:\Windows\SysWOW64"
  std::string windows;      // "C:\Windows", for the "Sysnative" alias
  bool hasSysnative = false;  // Windows Vista and later know "Sysnative"
};

// The path the operating system really uses for `path` while redirection is
// on. Paths under the System folder go to the 32-bit System folder, except
// the folders Windows leaves shared (catroot, catroot2, driverstore,
// drivers\etc, logfiles, spool); "<Windows>\Sysnative" names the real System
// folder. The long-path forms "\\?\" and "\\.\" are kept. Other paths are
// returned as given. Names are compared without regard to case.
std::string RedirectPath(std::string_view path, const RedirectionFolders& folders);

}  // namespace zeb::platform
