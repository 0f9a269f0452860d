#include "forms/headless/agent.h"

#include "forms/form.h"
#include "forms/headless/text_compare.h"
#include "forms/headless/user_actions.h"

namespace zeb::toolkit::headless {

bool Matches(const WindowMatch& match, const Form& window) {
  if (!match.formName.empty()) return EqualsIgnoringCase(window.name(), match.formName);
  return ContainsIgnoringCase(window.caption(), match.captionContains);
}

void ScriptedAgent::Add(std::string_view rule) { Add(ParseRule(rule)); }

void ScriptedAgent::Add(Rule rule) { rules_.push_back(Entry{std::move(rule), 0}); }

std::vector<std::string> ScriptedAgent::UnusedRules() const {
  std::vector<std::string> unused;
  for (const Entry& entry : rules_) {
    if (entry.uses == 0) unused.push_back(entry.rule.source);
  }
  return unused;
}

bool ScriptedAgent::Act(HeadlessBackend& backend, Form& window, bool busy) {
  for (Entry& entry : rules_) {
    if ((entry.uses > 0 && !entry.rule.always) || (busy && !entry.rule.whileBusy) ||
        !Matches(entry.rule.window, window)) {
      continue;
    }
    ++entry.uses;
    for (const Action& action : entry.rule.actions) {
      if (!window.loaded() || !window.visible()) {
        throw AgentError("answer \"" + entry.rule.source + "\": window " + window.name() +
                         " closed before its action \"" + DescribeAction(action) + "\"");
      }
      Perform(backend, window, action);
    }
    return true;
  }
  return false;
}

bool ScriptedAgent::ActWhenStuck(HeadlessBackend& backend, Form& window) {
  return whenNoRule_ == WhenNoRule::PressDefaultButton && PressDefaultButton(backend, window);
}

}  // namespace zeb::toolkit::headless
