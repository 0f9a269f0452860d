// The one fault that reaches every change: the calls of the running program
// that change the computer (files, folders, the registry, links) are counted,
// and the n-th of them fails, or the process making it is ended there as by
// the task manager or a power cut. A test runs a program once to learn how
// many changes it makes, then once per change with that change failing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace zeb::sim {

// One counted change: what kind of call it was and what it named.
struct ChangeCall {
  std::string kind;    // "file copy", "registry value write", ...
  std::string target;  // the path or key as the program named it
  bool failed = false;
  std::uint32_t processId = 0;  // the process that made it
};

// The computer stopped before a change was made, as at a power cut: every
// simulated program running is ended. Thrown by the simulated computer only;
// the simulator ends the outermost program it started with it (exit code 1,
// as TerminateProcess gives) and tests may catch it.
struct ProcessKilled {};

class ChangeFaults {
 public:
  // The n-th change from now fails with the error (0: none); the record
  // starts afresh.
  void FailNth(int n, platform::OsError error);
  // The programs running are ended at the n-th change from now, which is
  // not made (0: none); the record starts afresh. After the kill, what the
  // dying programs still try (clean-up on the way out) changes nothing.
  void KillAtNth(int n);
  // Where the id of the process making a change comes from.
  void SetProcessSource(std::function<std::uint32_t()> source) {
    processSource_ = std::move(source);
  }
  // Counts a change about to be made; the injected error when it is the one
  // to fail; throws ProcessKilled when it is the one to die at. Inside a
  // counted call (see Quiet) nothing is counted.
  platform::Status Count(std::string_view kind, std::string_view target);
  // The next counted change is the one the process dies at (a write that
  // is cut there may leave part of its bytes).
  bool KillsNext() const;
  // The killed process has ended: changes are made again.
  void KilledProcessEnded() { dying_ = false; }
  const std::vector<ChangeCall>& calls() const { return calls_; }

  // A counted call that is made of other calls (a link is a file written)
  // counts once: while this lives, the calls inside are not counted.
  class Quiet {
   public:
    explicit Quiet(ChangeFaults& faults) : faults_(faults) { ++faults_.quiet_; }
    ~Quiet() { --faults_.quiet_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    ChangeFaults& faults_;
  };

 private:
  std::vector<ChangeCall> calls_;
  std::function<std::uint32_t()> processSource_;
  int failAt_ = 0;
  int killAt_ = 0;
  bool dying_ = false;
  platform::OsError error_ = platform::OsError::None;
  int quiet_ = 0;
};

}  // namespace zeb::sim
