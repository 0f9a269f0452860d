// The media control interface (winmm.dll, loaded when first used and kept
// while the program runs, so that a device it opened stays open).
#pragma once

#include "platform/media.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealMedia final : public platform::Media {
 public:
  platform::Result<std::string> SendCommand(const std::string& command) override;
  platform::Status PlayWaveFile(const std::string& path, bool loop) override;
  platform::Status StopWaveFile() override;

 private:
  RuntimeLibrary winmm_{L"winmm.dll"};
};

}  // namespace zeb::win32
