#include "platform/sim/sim_media.h"

namespace zeb::sim {

platform::Result<std::string> SimMedia::SendCommand(const std::string& command) {
  commands_.push_back(command);
  return std::string();
}

}  // namespace zeb::sim
