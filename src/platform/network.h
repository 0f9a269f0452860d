// Internet connection state (InternetGetConnectedState, IsNetworkAlive).
#pragma once

#include <cstdint>

#include "platform/result.h"

namespace zeb::platform {

struct ConnectionState {
  bool connected = false;
  std::uint32_t flags = 0;  // INTERNET_CONNECTION_* bits
};

class Network {
 public:
  virtual ~Network() = default;

  virtual Result<ConnectionState> InternetConnectedState() = 0;
  // IsNetworkAlive; flags are NETWORK_ALIVE_* bits.
  virtual Result<bool> IsNetworkAlive(std::uint32_t& flags) = 0;
};

}  // namespace zeb::platform
