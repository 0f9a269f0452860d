// Counting the changes of the running program, and failing one of them.
#include "platform/sim/change_faults.h"

namespace zeb::sim {

void ChangeFaults::FailNth(int n, platform::OsError error) {
  calls_.clear();
  failAt_ = n;
  error_ = error;
}

platform::Status ChangeFaults::Count(std::string_view kind, std::string_view target) {
  if (quiet_ > 0) return platform::Status::Ok();
  calls_.push_back({std::string(kind), std::string(target), false});
  if (static_cast<int>(calls_.size()) != failAt_) return platform::Status::Ok();
  calls_.back().failed = true;
  return error_;
}

}  // namespace zeb::sim
