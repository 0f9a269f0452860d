#include "commands.h"
#include "control_actions.h"
#include "output.h"
#include "target.h"

namespace uidriver {

int WaitWindowCommand(const Invocation& invocation) {
  Deadline deadline(invocation.timeoutSeconds);
  std::optional<TopWindow> window = LocateWindow(invocation, invocation.arguments[0], deadline);
  if (!window) return kFailed;
  PrintLine(FormatFoundWindow(*window));
  return kDone;
}

int WaitGoneCommand(const Invocation& invocation) {
  Deadline deadline(invocation.timeoutSeconds);
  TextPattern pattern = ParseTextPattern(invocation.arguments[0]);
  bool gone = PollUntil(deadline, [&] { return !FindTopWindow(pattern).has_value(); });
  if (!gone) {
    PrintError(L"window " + Quoted(invocation.arguments[0]) + L" still shows after " +
               FormatSeconds(invocation.timeoutSeconds) + L"; " + DescribeVisibleWindows());
    return kFailed;
  }
  return kDone;
}

int ListCommand(const Invocation& invocation) {
  if (invocation.arguments.empty()) {
    for (const TopWindow& window : VisibleTopWindows()) PrintLine(FormatListedWindow(window));
    return kDone;
  }
  Deadline deadline(invocation.timeoutSeconds);
  std::optional<TopWindow> window = LocateWindow(invocation, invocation.arguments[0], deadline);
  if (!window) return kFailed;
  for (const Control& control : ReadControls(window->handle)) PrintLine(FormatControl(control));
  return kDone;
}

int TextCommand(const Invocation& invocation) {
  Deadline deadline(invocation.timeoutSeconds);
  if (invocation.arguments.size() == 1) {
    std::optional<TopWindow> window = LocateWindow(invocation, invocation.arguments[0], deadline);
    if (!window) return kFailed;
    PrintLine(window->caption);
    return kDone;
  }
  std::optional<Target> target = LocateControl(invocation, invocation.arguments[0],
                                               invocation.arguments[1], ControlUse::Read, deadline);
  if (!target) return kFailed;
  PrintLine(ControlText(target->control));
  return kDone;
}

int CloseCommand(const Invocation& invocation) {
  Deadline deadline(invocation.timeoutSeconds);
  std::optional<TopWindow> window = LocateWindow(invocation, invocation.arguments[0], deadline);
  if (!window) return kFailed;
  if (Problem problem = PressCloseBox(window->handle); !problem.empty()) {
    PrintError(L"window " + Quoted(window->caption) + L": " + problem);
    return kFailed;
  }
  return kDone;
}

}  // namespace uidriver
