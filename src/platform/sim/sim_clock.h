// The simulated clock: a local time and a tick count that move only when
// the program sleeps or a test advances them. Local time is taken as UTC
// for file times (the simulated computer lives in UTC).
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/files.h"

namespace zeb::sim {

class SimClock final : public platform::Clock {
 public:
  SimClock(const platform::LocalTime& start, std::uint64_t startTickCount);

  platform::LocalTime Now() override;
  std::uint64_t TickCount() override;
  void Sleep(std::uint32_t milliseconds) override;

  void Set(const platform::LocalTime& time);
  void Advance(std::uint64_t milliseconds);
  platform::FileTime NowAsFileTime() const;
  std::uint64_t ticks() const { return ticks_; }

 private:
  std::uint64_t msSince1601_ = 0;
  std::uint64_t ticks_ = 0;
};

// Conversions between local time and file time (100 ns since 1601).
platform::FileTime ToFileTime(const platform::LocalTime& time);
platform::LocalTime ToLocalTime(platform::FileTime time);

}  // namespace zeb::sim
