// The simulated computer's internet connection, as its Profile (or a test)
// sets it.
#pragma once

#include "platform/network.h"

namespace zeb::sim {

class SimNetwork final : public platform::Network {
 public:
  SimNetwork(platform::ConnectionState state, bool alive, std::uint32_t aliveFlags)
      : state_(state), alive_(alive), aliveFlags_(aliveFlags) {}

  platform::Result<platform::ConnectionState> InternetConnectedState() override { return state_; }
  platform::Result<bool> IsNetworkAlive(std::uint32_t& flags) override {
    flags = alive_ ? aliveFlags_ : 0;
    return alive_;
  }

  void Set(platform::ConnectionState state, bool alive, std::uint32_t aliveFlags) {
    state_ = state;
    alive_ = alive;
    aliveFlags_ = aliveFlags;
  }

 private:
  platform::ConnectionState state_;
  bool alive_;
  std::uint32_t aliveFlags_;
};

}  // namespace zeb::sim
