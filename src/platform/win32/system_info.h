// What the real computer is, as the 32-bit program sees it.
#pragma once

#include "platform/system_info.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealSystemInfo final : public platform::SystemInfo {
 public:
  platform::OsVersion GetVersion() override;
  platform::Result<bool> IsWow64Process() override;
  platform::Result<platform::MemoryStatus> GetMemoryStatusEx() override;
  platform::MemoryStatus GetMemoryStatus() override;
  platform::DisplayMode GetDisplayMode() override;
  platform::Result<std::string> GetEnvironmentVariable(const std::string& name) override;
  platform::Result<bool> IsAdministrator() override;
  std::string UserName() override;
  std::string ComputerName() override;
};

}  // namespace zeb::win32
