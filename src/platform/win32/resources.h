// The running program: its path, its argument text and its resources.
#pragma once

#include <optional>
#include <string>

#include "platform/resources.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealResources final : public platform::Resources {
 public:
  std::string ExecutablePath() override;
  std::string CommandArguments() override;
  platform::Result<std::string> LoadString(std::uint32_t id) override;
  platform::Result<std::string> LoadResourceData(const platform::ResourceId& type,
                                                 const platform::ResourceId& name) override;

 private:
  // The message catalogue, unpacked on the first LoadString.
  std::optional<std::string> strings_;
};

}  // namespace zeb::win32
