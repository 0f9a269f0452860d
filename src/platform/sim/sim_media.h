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
  platform::Status PlayWaveFile(const std::string& path, bool loop) override;
  platform::Status StopWaveFile() override;

  // The media commands, and the wave-file calls as "play PATH", "play PATH
  // loop" and "stop", in order.
  const std::vector<std::string>& commands() const { return commands_; }
  const std::vector<std::string>& waveCalls() const { return waveCalls_; }

 private:
  std::vector<std::string> commands_;
  std::vector<std::string> waveCalls_;
};

}  // namespace zeb::sim
