// Every command that waits does so until a deadline (--timeout, 10 s by
// default), looking again every 50 ms.
#pragma once

#include <windows.h>

#include <optional>

namespace uidriver {

class Deadline {
 public:
  explicit Deadline(double seconds)
      : end_(GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0)) {}

  bool Passed() const { return GetTickCount64() >= end_; }
  DWORD RemainingMs() const {
    ULONGLONG now = GetTickCount64();
    return now >= end_ ? 0 : static_cast<DWORD>(end_ - now);
  }

 private:
  ULONGLONG end_;
};

inline constexpr DWORD kPollIntervalMs = 50;

// Calls probe() until it gives a value or the deadline passes (it is always
// called at least once), and returns its last answer.
template <typename Probe>
auto PollUntil(const Deadline& deadline, Probe probe) -> decltype(probe()) {
  for (;;) {
    auto answer = probe();
    if (answer || deadline.Passed()) return answer;
    Sleep(kPollIntervalMs);
  }
}

}  // namespace uidriver
