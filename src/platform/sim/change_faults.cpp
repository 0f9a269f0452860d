// Counting the changes of the running program, and failing one of them or
// ending the process at it.
#include "platform/sim/change_faults.h"

namespace zeb::sim {

void ChangeFaults::FailNth(int n, platform::OsError error) {
  calls_.clear();
  failAt_ = n;
  killAt_ = 0;
  dying_ = false;
  error_ = error;
}

void ChangeFaults::KillAtNth(int n) {
  calls_.clear();
  failAt_ = 0;
  killAt_ = n;
  dying_ = false;
  error_ = platform::OsError::None;
}

bool ChangeFaults::KillsNext() const {
  return quiet_ == 0 && !dying_ && killAt_ > 0 && static_cast<int>(calls_.size()) + 1 == killAt_;
}

platform::Status ChangeFaults::Count(std::string_view kind, std::string_view target) {
  // A process on its way out makes no change any more; it is not thrown
  // again, so clean-up code on the unwinding path cannot end the program.
  if (dying_) return platform::OsError::AccessDenied;
  if (quiet_ > 0) return platform::Status::Ok();
  calls_.push_back(
      {std::string(kind), std::string(target), false, processSource_ ? processSource_() : 0});
  const int n = static_cast<int>(calls_.size());
  if (n == killAt_) {
    calls_.back().failed = true;
    dying_ = true;
    throw ProcessKilled{};
  }
  if (n != failAt_) return platform::Status::Ok();
  calls_.back().failed = true;
  return error_;
}

}  // namespace zeb::sim
