#include "platform/sim/sim_media.h"

namespace zeb::sim {

platform::Result<std::string> SimMedia::SendCommand(const std::string& command) {
  commands_.push_back(command);
  return std::string();
}

platform::Status SimMedia::PlayWaveFile(const std::string& path, bool loop) {
  waveCalls_.push_back("play " + path + (loop ? " loop" : ""));
  return {};
}

platform::Status SimMedia::StopWaveFile() {
  waveCalls_.push_back("stop");
  return {};
}

}  // namespace zeb::sim
