#include "session/link_choices.h"

#include "engine/links.h"

namespace zeb {

void ChooseLinkScope(Run& run) {
  const RunState& state = run.state;
  if (state.InstallScope != 1) return;
  if (state.switches.currentUser) SwitchLinkScope(run, LinkScopeSwitch::ToCurrentUser);
  if (state.switches.allUsers) SwitchLinkScope(run, LinkScopeSwitch::ToAllUsers);
  if (state.settings.gui.ShowLinkChangeOption) EvaluateLinkScope(run);
}

void TakeLinkChoices(Run& run, const std::optional<LinkChoices>& choices) {
  const InterfaceSettings& gui = run.state.settings.gui;
  InstallActionState& boxes = run.install;
  boxes.ProgramsLinkTicked = choices ? choices->programs : gui.ProgramsCheckValue;
  boxes.StartMenuLinkTicked = choices ? choices->startMenu : gui.StartMenuCheckValue;
  boxes.DesktopLinkTicked = choices ? choices->desktop : gui.DesktopCheckValue;
  if (!gui.ShowLinkChangeOption || !choices || choices->offeredScopeKept) return;
  const std::string& scope = run.state.LinkScope;
  if (scope == "ALL") SwitchLinkScope(run, LinkScopeSwitch::ToCurrentUser);
  if (scope == "USER") SwitchLinkScope(run, LinkScopeSwitch::ToAllUsers);
}

}  // namespace zeb
