// Processes: starting programs and waiting for them, the running programs,
// ending them, privileges, restarting Windows, self-registration of
// libraries and the end of the program's own process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.h"

namespace zeb::platform {

// A started process, from StartProcess until CloseProcess.
enum class ProcessHandle : std::uint64_t { Invalid = 0 };

inline constexpr std::uint32_t StillActive = 259;  // GetExitCodeProcess of a running process
inline constexpr std::uint32_t Infinite = 0xFFFFFFFF;

enum class WaitOutcome { Exited, TimedOut };

struct ProcessEntry {
  std::uint32_t id = 0;
  std::string exeName;                // as the tool-help snapshot names it
  std::string imagePath;              // full path of the program, when known
  std::vector<std::string> modules;   // full paths of its loaded modules, when readable
  // The Terminal Services session it runs in, when Windows tells.
  std::optional<std::uint32_t> sessionId;
};

// ExitWindowsEx flags, Windows' own values.
namespace exit_windows {
inline constexpr std::uint32_t LogOff = 0x0;
inline constexpr std::uint32_t Shutdown = 0x1;
inline constexpr std::uint32_t Reboot = 0x2;
inline constexpr std::uint32_t Force = 0x4;
}  // namespace exit_windows

class Processes {
 public:
  virtual ~Processes() = default;

  // CreateProcess with the whole command line (the program path quoted by the
  // caller when it has blanks), a working folder (empty: the current one) and
  // a ShowWindow command.
  virtual Result<ProcessHandle> StartProcess(const std::string& commandLine,
                                             const std::string& workingFolder,
                                             int showCommand) = 0;
  virtual Result<WaitOutcome> WaitForProcess(ProcessHandle process,
                                             std::uint32_t milliseconds) = 0;
  // StillActive while it runs.
  virtual Result<std::uint32_t> GetExitCode(ProcessHandle process) = 0;
  virtual void CloseProcess(ProcessHandle process) = 0;
  // OpenProcess by id, for waiting on it and reading its exit code; the
  // handle is waited on and closed like a started one. InvalidParameter when
  // no process has that id (it has ended).
  virtual Result<ProcessHandle> OpenProcess(std::uint32_t processId) = 0;

  // Tool-help snapshot of the running processes, with their modules where
  // the process-status functions can read them.
  virtual Result<std::vector<ProcessEntry>> ListProcesses() = 0;
  virtual Status TerminateProcess(std::uint32_t processId, std::uint32_t exitCode) = 0;
  virtual std::uint32_t CurrentProcessId() = 0;
  // The session of the program's own process; none before Windows knew
  // sessions.
  virtual std::optional<std::uint32_t> CurrentSessionId() = 0;
  // Asks a process to end as a user would: every visible top-level window
  // of it gets the close message. The number of windows asked (0: it shows
  // none, so nothing was asked).
  virtual std::size_t AskProcessToClose(std::uint32_t processId) = 0;

  // Enables a privilege ("SeShutdownPrivilege", "SeDebugPrivilege") in the
  // program's own token.
  virtual Status EnablePrivilege(const std::string& name) = 0;
  virtual Status DisablePrivilege(const std::string& name) = 0;
  virtual Status ExitWindows(std::uint32_t flags) = 0;

  // Loads the library and calls "DllRegisterServer" (or "DllUnregisterServer")
  // on a thread of its own, waiting at most the given time. The value is the
  // entry point's HRESULT; Timeout when it did not return in time,
  // ModuleNotFound or ProcNotFound when it could not be called.
  virtual Result<std::int32_t> CallRegistrationEntry(const std::string& libraryPath,
                                                     bool registerServer,
                                                     std::uint32_t milliseconds) = 0;
  // The manifest resource (RT_MANIFEST 1) of a program, as bytes.
  virtual Result<std::string> ReadManifest(const std::string& programPath) = 0;

  // Ends the program's own process. The simulated computer throws
  // ProcessExited instead, which only the simulator and tests catch.
  [[noreturn]] virtual void ExitProcess(std::uint32_t exitCode) = 0;
};

}  // namespace zeb::platform
