// uidriver: drives the real windows of a program the way a user does, for
// end-to-end tests under Wine. The program under test carries no test hooks.
#include <windows.h>

#include <string_view>

#include "commands.h"
#include "invocation.h"
#include "output.h"

namespace {

using uidriver::Invocation;

constexpr std::wstring_view kUsage =
    LR"(usage: uidriver [--timeout SECONDS] COMMAND ARGUMENTS...

Windows are found by CAPTION: the exact caption, or with a leading '~' a
case-insensitive part of it. Only visible top-level windows count. A command
that waits gives up after --timeout seconds (default 10).
CONTROL is #ID (control id), @CLASS:N (N-th control of that class, 1-based,
hidden ones counted) or a text: exact or '~part', with or without its '&'.
Commands that act on a control wait until it is visible and enabled.

  wait-window CAPTION        wait until the window shows; print
                             handle, class, caption, x,y,w,h (screen)
  wait-gone CAPTION          wait until no such window shows
  list                       every visible window: caption, class, pid, x,y,w,h
  list CAPTION               its controls in Z-order, one a line:
                             #id class text visible|hidden enabled|disabled
                             checked|unchecked|indeterminate|- x,y,w,h (client
                             coordinates of the window), and for list and
                             combo boxes selected=A|B items=A|B|C
                             (tab-separated; \\ \t \r \n \| escaped)
  text CAPTION [CONTROL]     print the caption, or the control's text (a list
                             or combo box without text: its selection)
  click CAPTION CONTROL      press a button, check box or option button
                             (BM_CLICK, posted: the program handles it as a
                             real click, even when it opens a modal window)
  check CAPTION CONTROL on|off
                             click a check box if it differs, wait for the state
  type CAPTION CONTROL TEXT  set an edit box's text (WM_SETTEXT; the box sends
                             EN_CHANGE itself)
  select CAPTION CONTROL ITEM
                             select a list or combo box item by text (exact or
                             '~part') and notify the parent (LBN_SELCHANGE,
                             CBN_SELCHANGE)
  key CAPTION KEY...         press keys: Enter Escape Tab Space Backspace Delete
                             Insert Home End PageUp PageDown Up Down Left Right
                             F1-F24 A-Z 0-9, after Alt+ Ctrl+ Shift+ (Alt+F12).
                             The window is brought to the foreground and the
                             keys are typed with SendInput, as the keyboard does:
                             the program's message loop and key preview see
                             WM_KEYDOWN, or WM_SYSKEYDOWN with the Alt context
                             bit, and GetKeyState agrees.
  close CAPTION              post WM_CLOSE, as the close box does
  start PROGRAM [ARGS...]    start a program without waiting; print its pid.
                             A detached "uidriver keep PID" holds the process
                             until wait-exit has opened it (or 5 minutes after
                             it ended), so its exit code can still be read.
  start --line COMMANDLINE   the same for a whole command line, as given
  first-window PROGRAM [ARGS...]
                             start a program and print the milliseconds until
                             its first visible window, and its caption
  wait-exit PID|IMAGE        wait until the process ends (by pid, or by image
                             name such as Setup.exe, which must still run);
                             print its exit code

Exit code 0 when done; 1 with one line on stderr when not.
)";

struct CommandEntry {
  std::wstring_view name;
  std::size_t minArguments;
  std::size_t maxArguments;
  int (*run)(const Invocation&);
};

constexpr std::size_t kAny = 1000000;

constexpr CommandEntry kCommands[] = {
    {L"wait-window", 1, 1, uidriver::WaitWindowCommand},
    {L"wait-gone", 1, 1, uidriver::WaitGoneCommand},
    {L"list", 0, 1, uidriver::ListCommand},
    {L"text", 1, 2, uidriver::TextCommand},
    {L"click", 2, 2, uidriver::ClickCommand},
    {L"check", 3, 3, uidriver::CheckCommand},
    {L"type", 3, 3, uidriver::TypeCommand},
    {L"select", 3, 3, uidriver::SelectCommand},
    {L"key", 2, kAny, uidriver::KeyCommand},
    {L"close", 1, 1, uidriver::CloseCommand},
    {L"start", 1, kAny, uidriver::StartCommand},
    {L"first-window", 1, kAny, uidriver::FirstWindowCommand},
    {L"wait-exit", 1, 1, uidriver::WaitExitCommand},
    {L"keep", 1, 1, uidriver::KeepCommand},
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring why;
  std::optional<Invocation> invocation = uidriver::ParseInvocation(argc, argv, why);
  if (!invocation) {
    uidriver::PrintError(why);
    return uidriver::kFailed;
  }
  if (invocation->command.empty()) {
    uidriver::PrintError(L"no command (uidriver help shows the usage)");
    return uidriver::kFailed;
  }
  if (invocation->command == L"help" || invocation->command == L"--help" ||
      invocation->command == L"-h") {
    uidriver::PrintLine(kUsage.substr(0, kUsage.size() - 1));
    return uidriver::kDone;
  }
  for (const CommandEntry& entry : kCommands) {
    if (invocation->command != entry.name) continue;
    std::size_t count = invocation->arguments.size();
    if (count < entry.minArguments || count > entry.maxArguments) {
      uidriver::PrintError(L"wrong number of arguments for " + invocation->command +
                           L" (uidriver help shows the usage)");
      return uidriver::kFailed;
    }
    return entry.run(*invocation);
  }
  uidriver::PrintError(L"unknown command " + uidriver::Quoted(invocation->command) +
                       L" (uidriver help shows the usage)");
  return uidriver::kFailed;
}
