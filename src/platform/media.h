// The media control interface, for background audio.
#pragma once

#include <string>

#include "platform/result.h"

namespace zeb::platform {

class Media {
 public:
  virtual ~Media() = default;

  // mciSendString; the value is the return text. A failing command carries
  // the MCI error number as its error.
  virtual Result<std::string> SendCommand(const std::string& command) = 0;
  // PlaySound of a wave file by name: asynchronous, without the default
  // sound and without waiting for a busy device; in a loop when asked.
  virtual Status PlayWaveFile(const std::string& path, bool loop) = 0;
  // PlaySound of nothing: the playing wave file stops.
  virtual Status StopWaveFile() = 0;
};

}  // namespace zeb::platform
