#include "commands.h"
#include "control_actions.h"
#include "keys.h"
#include "output.h"
#include "target.h"

namespace uidriver {

namespace {

int Report(const Target& target, const std::wstring& controlArgument, const Problem& problem) {
  if (problem.empty()) return kDone;
  PrintError(L"control " + Quoted(controlArgument) + L" in window " +
             Quoted(target.window.caption) + L" " + problem);
  return kFailed;
}

std::optional<Target> LocateForAction(const Invocation& invocation, const Deadline& deadline) {
  return LocateControl(invocation, invocation.arguments[0], invocation.arguments[1],
                       ControlUse::Act, deadline);
}

}  // namespace

int ClickCommand(const Invocation& invocation) {
  Deadline deadline(invocation.timeoutSeconds);
  std::optional<Target> target = LocateForAction(invocation, deadline);
  if (!target) return kFailed;
  return Report(*target, invocation.arguments[1], Click(target->window.handle, target->control));
}

int CheckCommand(const Invocation& invocation) {
  const std::wstring& state = invocation.arguments[2];
  if (state != L"on" && state != L"off") {
    PrintError(L"check wants on or off, not " + Quoted(state));
    return kFailed;
  }
  Deadline deadline(invocation.timeoutSeconds);
  std::optional<Target> target = LocateForAction(invocation, deadline);
  if (!target) return kFailed;
  return Report(*target, invocation.arguments[1],
                SetCheck(target->window.handle, target->control, state == L"on", deadline));
}

int TypeCommand(const Invocation& invocation) {
  Deadline deadline(invocation.timeoutSeconds);
  std::optional<Target> target = LocateForAction(invocation, deadline);
  if (!target) return kFailed;
  return Report(*target, invocation.arguments[1],
                TypeText(target->control, invocation.arguments[2]));
}

int SelectCommand(const Invocation& invocation) {
  Deadline deadline(invocation.timeoutSeconds);
  std::optional<Target> target = LocateForAction(invocation, deadline);
  if (!target) return kFailed;
  return Report(*target, invocation.arguments[1],
                SelectItem(target->control, ParseTextPattern(invocation.arguments[2])));
}

int KeyCommand(const Invocation& invocation) {
  std::vector<KeyChord> chords;
  for (std::size_t i = 1; i < invocation.arguments.size(); ++i) {
    std::optional<KeyChord> chord = ParseKeyChord(invocation.arguments[i]);
    if (!chord) {
      PrintError(L"unknown key " + Quoted(invocation.arguments[i]) +
                 L"; keys: Enter Escape Tab Space Backspace Delete Insert Home End PageUp PageDown"
                 L" Up Down Left Right F1-F24 A-Z 0-9, after Alt+ Ctrl+ Shift+");
      return kFailed;
    }
    chords.push_back(*chord);
  }
  Deadline deadline(invocation.timeoutSeconds);
  std::optional<TopWindow> window = LocateWindow(invocation, invocation.arguments[0], deadline);
  if (!window) return kFailed;
  if (Problem problem = SendKeys(window->handle, chords, deadline); !problem.empty()) {
    PrintError(L"window " + Quoted(window->caption) + L" " + problem);
    return kFailed;
  }
  return kDone;
}

}  // namespace uidriver
