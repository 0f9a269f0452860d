// The media control interface of the simulated computer: every command is
// recorded and answered with an empty text.
#pragma once

#include <string>
#include <vector>

#include "platform/media.h"

namespace zeb::sim {

class SimMedia final : public platform::Media {
 public:
  platform::Result<std::string> SendCommand(const std::string& command) override;

  const std::vector<std::string>& commands() const { return commands_; }

 private:
  std::vector<std::string> commands_;
};

}  // namespace zeb::sim
