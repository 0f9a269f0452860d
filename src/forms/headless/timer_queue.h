// The running timers of the headless screen and when each fires next, on a
// clock that moves only when told to.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zeb::toolkit {
class Form;
class Timer;
}  // namespace zeb::toolkit

namespace zeb::toolkit::headless {

class TimerQueue {
 public:
  struct Due {
    Timer* timer = nullptr;
    std::int64_t at = 0;  // milliseconds
  };

  // Starts the timer's interval again from `now`, or drops it when it does
  // not run (disabled, or interval 0).
  void Schedule(Timer& timer, std::int64_t now);
  void Remove(const Timer& timer);
  void RemoveForm(const Form& form);
  bool empty() const { return entries_.empty(); }

  // The timer due first, at or before `limit`; timers due at the same time
  // fire in the order they were scheduled. Timers whose handler is running
  // are passed over.
  std::optional<Due> Next(std::int64_t limit) const;

 private:
  struct Entry {
    Timer* timer;
    std::int64_t due;
    std::uint64_t order;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace zeb::toolkit::headless
