// Starting a program for a test and waiting for a program to end.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "deadline.h"

namespace uidriver {

// The command line Windows programs parse back into these arguments.
std::wstring JoinCommandLine(const std::vector<std::wstring>& arguments);

// Starts the program without waiting and without handing it our handles, and
// leaves a keeper behind (a detached copy of uidriver running `keep PID`)
// that holds the process open, so that its exit code can still be read after
// it has ended. Gives its process id, or nothing with the reason.
std::optional<DWORD> StartProgram(const std::vector<std::wstring>& arguments, std::wstring& why);
// The same for a whole command line, exactly as given (as Add/Remove
// Programs and package managers start a stored command).
std::optional<DWORD> StartCommandLine(std::wstring commandLine, std::wstring& why);

// The keeper: holds the process until a waiter has opened it, or until
// kKeepAfterExitMs after it ended.
inline constexpr DWORD kKeepAfterExitMs = 5 * 60 * 1000;
void KeepProcess(DWORD processId);

// "1234" is a process id; anything else an image name ("Setup.exe",
// case-insensitive) looked up in a snapshot of the running processes.
std::optional<DWORD> FindProcess(const std::wstring& pidOrImage);

struct ExitWait {
  bool ended = false;
  DWORD exitCode = 0;
  std::wstring problem;  // when the process could not be opened
};

ExitWait WaitForExit(DWORD processId, const Deadline& deadline);

}  // namespace uidriver
