// How both builds behave as the 32-bit program the setup program is.
//
// The x86 build is a 32-bit process: Windows itself chooses the registry
// view and redirects System-folder paths, so this unit passes everything
// through and calls the real redirection functions. The x64 build must see
// the computer the same way: it adds the 32-bit registry view, maps
// System-folder paths to the 32-bit System folder while redirection is on,
// and gives the answers a 32-bit process gets. This is the only place that
// tells the two builds apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/redirection.h"
#include "platform/result.h"

namespace zeb::win32 {

// True in the x64 build, which emulates what Windows does for the x86 one.
inline constexpr bool kEmulates32BitProcess = sizeof(void*) == 8;

// A registry access mask without a view bit means the 32-bit view.
std::uint32_t RegistryAccessAs32Bit(std::uint32_t access);

// The CSIDL a 32-bit process is answered with: Program Files (0x26) and
// Common Files (0x2B) are the x86 ones on 64-bit Windows.
int SpecialFolderAs32Bit(int csidl);

// IsWow64Process of the program's own process; CallNotImplemented where
// Windows lacks the function.
platform::Result<bool> IsWow64ProcessAs32Bit();

// An environment variable as a 32-bit process sees it: a fixed value, or
// the name of the variable that holds it.
struct EnvironmentLookup {
  std::string name;
  std::optional<std::string> fixedValue;
};
EnvironmentLookup EnvironmentVariableAs32Bit(std::string_view name);

// 64-bit file-system redirection: on from the start; Disable and Revert
// switch it as Wow64DisableWow64FsRedirection and
// Wow64RevertWow64FsRedirection do.
class FileRedirection {
 public:
  FileRedirection();

  platform::Status Disable();
  platform::Status Revert();

  // The path to hand to Windows for a file operation on `path`.
  std::string Path(const std::string& path) const;
  // The command line to hand to CreateProcess: the program path (the first
  // token) mapped as a file path, the rest unchanged.
  std::string CommandLine(const std::string& commandLine) const;

 private:
  platform::RedirectionFolders folders_;
  bool on_ = true;                // x64 build
  void* previousState_ = nullptr;  // x86 build: what Disable handed back
};

}  // namespace zeb::win32
