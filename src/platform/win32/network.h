// Internet connection state through wininet.dll and sensapi.dll, loaded
// when first asked.
#pragma once

#include "platform/network.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealNetwork final : public platform::Network {
 public:
  platform::Result<platform::ConnectionState> InternetConnectedState() override;
  platform::Result<bool> IsNetworkAlive(std::uint32_t& flags) override;

 private:
  RuntimeLibrary wininet_{L"wininet.dll"};
  RuntimeLibrary sensapi_{L"sensapi.dll"};
};

}  // namespace zeb::win32
