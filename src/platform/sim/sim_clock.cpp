#include "platform/sim/sim_clock.h"

namespace zeb::sim {
namespace {

constexpr std::uint64_t kTicksPerMs = 10'000;
constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1 January 1601 of a civil date (proleptic Gregorian).
std::int64_t DaysFrom1601(std::int64_t year, unsigned month, unsigned day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yoe = static_cast<unsigned>(year - era * 400);
  const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysFrom1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return daysFrom1970 + 134774;  // 1601-01-01 to 1970-01-01
}

}  // namespace

platform::FileTime ToFileTime(const platform::LocalTime& t) {
  std::int64_t days = DaysFrom1601(t.year, t.month, t.day);
  std::int64_t ms =
      days * kMsPerDay + ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL + t.milliseconds;
  return {static_cast<std::uint64_t>(ms) * kTicksPerMs};
}

platform::LocalTime ToLocalTime(platform::FileTime time) {
  std::int64_t ms = static_cast<std::int64_t>(time.ticks / kTicksPerMs);
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  // Civil date from days since 1970 (Howard Hinnant's algorithm).
  std::int64_t z = days - 134774 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned day = doy - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2);

  platform::LocalTime t;
  t.year = static_cast<std::uint16_t>(year);
  t.month = static_cast<std::uint16_t>(month);
  t.day = static_cast<std::uint16_t>(day);
  t.dayOfWeek = static_cast<std::uint16_t>((days + 1) % 7);  // 1 January 1601 was a Monday
  t.hour = static_cast<std::uint16_t>(rest / 3'600'000);
  t.minute = static_cast<std::uint16_t>(rest / 60'000 % 60);
  t.second = static_cast<std::uint16_t>(rest / 1000 % 60);
  t.milliseconds = static_cast<std::uint16_t>(rest % 1000);
  return t;
}

SimClock::SimClock(const platform::LocalTime& start, std::uint64_t startTickCount)
    : ticks_(startTickCount) {
  Set(start);
}

platform::LocalTime SimClock::Now() { return ToLocalTime(NowAsFileTime()); }

std::uint64_t SimClock::TickCount() { return ticks_; }

void SimClock::Sleep(std::uint32_t milliseconds) { Advance(milliseconds); }

void SimClock::Set(const platform::LocalTime& time) {
  msSince1601_ = ToFileTime(time).ticks / kTicksPerMs;
}

void SimClock::Advance(std::uint64_t milliseconds) {
  msSince1601_ += milliseconds;
  ticks_ += milliseconds;
}

platform::FileTime SimClock::NowAsFileTime() const { return {msSince1601_ * kTicksPerMs}; }

}  // namespace zeb::sim
