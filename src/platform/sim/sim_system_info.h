// What the simulated computer is: version, memory, display, environment and
// the user's rights, from its Profile.
#pragma once

#include <map>
#include <string>

#include "platform/sim/environment.h"
#include "platform/system_info.h"

namespace zeb::sim {

class Computer;

class SimSystemInfo final : public platform::SystemInfo {
 public:
  explicit SimSystemInfo(Computer& computer);

  platform::OsVersion GetVersion() override;
  platform::Result<bool> IsWow64Process() override;
  platform::Result<platform::MemoryStatus> GetMemoryStatusEx() override;
  platform::MemoryStatus GetMemoryStatus() override;
  platform::DisplayMode GetDisplayMode() override;
  platform::Result<std::string> GetEnvironmentVariable(const std::string& name) override;
  platform::Result<bool> IsAdministrator() override;
  std::string UserName() override;
  std::string ComputerName() override;

  using Environment = EnvironmentBlock;
  Environment& environment() { return environment_; }
  // ExpandEnvironmentStrings: "%name%" becomes the variable's value; unknown
  // names stay as written.
  std::string Expand(const std::string& text) const;

 private:
  Computer& computer_;
  Environment environment_;
};

}  // namespace zeb::sim
