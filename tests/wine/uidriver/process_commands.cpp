#include "commands.h"
#include "output.h"
#include "processes.h"
#include "top_windows.h"

namespace uidriver {

int StartCommand(const Invocation& invocation) {
  std::wstring why;
  const bool wholeLine = invocation.arguments[0] == L"--line";
  if (wholeLine && invocation.arguments.size() != 2) {
    PrintError(L"start --line takes one command line");
    return kFailed;
  }
  std::optional<DWORD> processId = wholeLine ? StartCommandLine(invocation.arguments[1], why)
                                             : StartProgram(invocation.arguments, why);
  if (!processId) {
    PrintError(why);
    return kFailed;
  }
  PrintLine(std::to_wstring(*processId));
  return kDone;
}

int KeepCommand(const Invocation& invocation) {
  std::optional<DWORD> processId = FindProcess(invocation.arguments[0]);
  if (processId) KeepProcess(*processId);
  return kDone;
}

int WaitExitCommand(const Invocation& invocation) {
  const std::wstring& which = invocation.arguments[0];
  std::optional<DWORD> processId = FindProcess(which);
  if (!processId) {
    PrintError(L"no running process named " + Quoted(which));
    return kFailed;
  }
  ExitWait wait = WaitForExit(*processId, Deadline(invocation.timeoutSeconds));
  if (!wait.problem.empty()) {
    PrintError(wait.problem);
    return kFailed;
  }
  if (!wait.ended) {
    PrintError(L"process " + Quoted(which) + L" still runs after " +
               FormatSeconds(invocation.timeoutSeconds));
    return kFailed;
  }
  PrintLine(std::to_wstring(wait.exitCode));
  return kDone;
}

int FirstWindowCommand(const Invocation& invocation) {
  LARGE_INTEGER frequency;
  LARGE_INTEGER started;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&started);
  std::wstring why;
  std::optional<DWORD> processId = StartProgram(invocation.arguments, why);
  if (!processId) {
    PrintError(why);
    return kFailed;
  }
  const Deadline deadline(invocation.timeoutSeconds);
  for (;;) {
    for (const TopWindow& window : VisibleTopWindows()) {
      if (window.processId != *processId) continue;
      LARGE_INTEGER now;
      QueryPerformanceCounter(&now);
      const auto milliseconds = (now.QuadPart - started.QuadPart) * 1000 / frequency.QuadPart;
      PrintLine(std::to_wstring(milliseconds) + L"\t" + window.caption);
      return kDone;
    }
    if (deadline.Passed()) break;
    Sleep(1);
  }
  PrintError(L"no window of process " + std::to_wstring(*processId) + L" showed; " +
             DescribeVisibleWindows());
  return kFailed;
}

}  // namespace uidriver
