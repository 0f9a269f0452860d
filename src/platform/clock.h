// Time: the local clock, the tick count and waiting.
#pragma once

#include <cstdint>

namespace zeb::platform {

// SYSTEMTIME in local time.
struct LocalTime {
  std::uint16_t year = 0;
  std::uint16_t month = 0;      // 1 to 12
  std::uint16_t dayOfWeek = 0;  // 0 Sunday to 6 Saturday
  std::uint16_t day = 0;
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t milliseconds = 0;
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual LocalTime Now() = 0;
  // Milliseconds since the computer started (GetTickCount).
  virtual std::uint64_t TickCount() = 0;
  // Waits without dispatching window messages (the simulated clock advances).
  virtual void Sleep(std::uint32_t milliseconds) = 0;
};

}  // namespace zeb::platform
