// The user in front of the headless screen. Whenever the program waits for
// input, the backend hands the active window to the agent; the scripted
// agent answers from its rules (script.h) and, when none fits, presses the
// window's default or OK button, or fails, as it is told.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/headless/script.h"

namespace zeb::toolkit {
class Form;
}

namespace zeb::toolkit::headless {

class HeadlessBackend;

class UserAgent {
 public:
  virtual ~UserAgent() = default;

  // Acts once on the active window; false when it has nothing to do. While
  // busy, the program is at work and only lets messages run.
  virtual bool Act(HeadlessBackend& backend, Form& window, bool busy) = 0;
  // Last resort when nothing else can happen (no rule, no timer); false to
  // give up, which fails the run with an AgentError.
  virtual bool ActWhenStuck(HeadlessBackend& backend, Form& window) = 0;
};

class ScriptedAgent final : public UserAgent {
 public:
  enum class WhenNoRule { PressDefaultButton, Fail };

  // Adds a rule (script.h); throws std::invalid_argument for a faulty one.
  void Add(std::string_view rule);
  void Add(Rule rule);
  void SetWhenNoRule(WhenNoRule policy) { whenNoRule_ = policy; }
  // The rules never used, as written.
  std::vector<std::string> UnusedRules() const;

  bool Act(HeadlessBackend& backend, Form& window, bool busy) override;
  bool ActWhenStuck(HeadlessBackend& backend, Form& window) override;

 private:
  struct Entry {
    Rule rule;
    int uses = 0;
  };
  std::vector<Entry> rules_;
  WhenNoRule whenNoRule_ = WhenNoRule::PressDefaultButton;
};

bool Matches(const WindowMatch& match, const Form& window);

}  // namespace zeb::toolkit::headless
