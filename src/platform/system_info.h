// What the computer is: Windows version, 64-bit, memory, display,
// environment and the user's rights.
#pragma once

#include <cstdint>
#include <string>

#include "platform/result.h"

namespace zeb::platform {

// GetVersionEx. The extended fields are filled only where the system has the
// extended structure (NT 4 SP6 and later Windows with major version above 4).
struct OsVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  std::uint32_t platformId = 0;  // 1 Windows 95/98/ME, 2 NT family
  std::string servicePackText;   // "Service Pack 3", or empty
  bool hasExtendedInfo = false;
  std::uint16_t servicePackMajor = 0;
  std::uint16_t servicePackMinor = 0;
  std::uint16_t suiteMask = 0;
  std::uint8_t productType = 0;  // 1 workstation, 2 domain controller, 3 server
};

// GlobalMemoryStatusEx (or GlobalMemoryStatus on Windows 95, whose figures
// stop at 4 GB).
struct MemoryStatus {
  std::uint32_t memoryLoad = 0;
  std::uint64_t totalPhysical = 0;
  std::uint64_t availablePhysical = 0;
  std::uint64_t totalPageFile = 0;
  std::uint64_t availablePageFile = 0;
  std::uint64_t totalVirtual = 0;
  std::uint64_t availableVirtual = 0;
};

struct DisplayMode {
  std::uint32_t width = 0;   // pixels
  std::uint32_t height = 0;  // pixels
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t dpi = 96;    // logical pixels per inch
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;

  virtual OsVersion GetVersion() = 0;
  // IsWow64Process on the program's own process. CallNotImplemented where the
  // function does not exist (before XP SP2).
  virtual Result<bool> IsWow64Process() = 0;
  // GlobalMemoryStatusEx; CallNotImplemented on Windows 95 and NT 4.
  virtual Result<MemoryStatus> GetMemoryStatusEx() = 0;
  // GlobalMemoryStatus: figures capped at 4 GB (2 GB for the physical memory
  // on Windows before 2000).
  virtual MemoryStatus GetMemoryStatus() = 0;
  virtual DisplayMode GetDisplayMode() = 0;
  // FileNotFound (ERROR_ENVVAR_NOT_FOUND in Windows) when the variable is not set.
  virtual Result<std::string> GetEnvironmentVariable(const std::string& name) = 0;
  // The user's token is a member of the Administrators group. Always true on
  // Windows 95, 98 and ME.
  virtual Result<bool> IsAdministrator() = 0;
  virtual std::string UserName() = 0;
  virtual std::string ComputerName() = 0;
};

}  // namespace zeb::platform
