// The one fault that reaches every change: the calls of the running program
// that change the computer (files, folders, the registry, links) are counted,
// and the n-th of them fails. A test runs a program once to learn how many
// changes it makes, then once per change with that change failing.
#pragma once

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
};

class ChangeFaults {
 public:
  // The n-th change from now fails with the error (0: none); the record
  // starts afresh.
  void FailNth(int n, platform::OsError error);
  // Counts a change about to be made; the injected error when it is the one
  // to fail. Inside a counted call (see Quiet) nothing is counted.
  platform::Status Count(std::string_view kind, std::string_view target);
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
  int failAt_ = 0;
  platform::OsError error_ = platform::OsError::None;
  int quiet_ = 0;
};

}  // namespace zeb::sim
