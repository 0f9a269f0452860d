// The real clock.
#pragma once

#include "platform/clock.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealClock final : public platform::Clock {
 public:
  platform::LocalTime Now() override;
  std::uint64_t TickCount() override;
  void Sleep(std::uint32_t milliseconds) override;
};

}  // namespace zeb::win32
