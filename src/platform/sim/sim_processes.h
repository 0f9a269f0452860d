// Processes on the simulated computer.
//
// Programs are behaviours registered by path; StartProcess finds the
// program as CreateProcess does (quoted or blank-separated first token,
// ".exe" added, the search folders for a bare name, file-system redirection
// of the starting process), runs the behaviour synchronously as a child
// process with its own current folder, arguments and redirection, and keeps
// its exit code for GetExitCode. Every start is recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/processes.h"
#include "platform/sim/case_folding.h"
#include "platform/sim/folder_layout.h"
#include "platform/sim/paths.h"
#include "platform/sim/profile.h"
#include "platform/sim/records.h"

namespace zeb::sim {

class Computer;

class SimProcesses final : public platform::Processes {
 public:
  using Program = std::function<std::uint32_t(Computer&, const std::string& commandLine)>;

  explicit SimProcesses(Computer& computer);

  platform::Result<platform::ProcessHandle> StartProcess(const std::string& commandLine,
                                                         const std::string& workingFolder,
                                                         int showCommand) override;
  platform::Result<platform::WaitOutcome> WaitForProcess(platform::ProcessHandle process,
                                                         std::uint32_t milliseconds) override;
  platform::Result<std::uint32_t> GetExitCode(platform::ProcessHandle process) override;
  void CloseProcess(platform::ProcessHandle process) override;
  // A process of ours or another running one; waiting on one that still runs
  // times out (nothing else runs while the program waits).
  platform::Result<platform::ProcessHandle> OpenProcess(std::uint32_t processId) override;
  platform::Result<std::vector<platform::ProcessEntry>> ListProcesses() override;
  platform::Status TerminateProcess(std::uint32_t processId, std::uint32_t exitCode) override;
  std::uint32_t CurrentProcessId() override;
  // The program and its children run in ProgramSession.
  std::optional<std::uint32_t> CurrentSessionId() override;
  // A running process with a window is asked (and recorded); one that closes
  // when asked ends at once.
  std::size_t AskProcessToClose(std::uint32_t processId) override;
  platform::Status EnablePrivilege(const std::string& name) override;
  platform::Status DisablePrivilege(const std::string& name) override;
  platform::Status ExitWindows(std::uint32_t flags) override;
  platform::Result<std::int32_t> CallRegistrationEntry(const std::string& libraryPath,
                                                       bool registerServer,
                                                       std::uint32_t milliseconds) override;
  platform::Result<std::string> ReadManifest(const std::string& programPath) override;
  [[noreturn]] void ExitProcess(std::uint32_t exitCode) override;

  // The process whose code runs now, and every running one of ours (the
  // program first, then the children being run).
  ProcessContext& current() { return contexts_.back(); }
  const ProcessContext& current() const { return contexts_.back(); }
  const std::vector<ProcessContext>& contexts() const { return contexts_; }
  // After a restart: the program alone again, nothing started or enabled.
  void Restart();
  // Runs a command line as a started process would; the exit code, or the
  // error when the program is not found.
  platform::Result<std::uint32_t> Run(const std::string& commandLine,
                                      const std::string& workingFolder, int showCommand);
  // The program file a command line starts (real path), as StartProcess
  // finds it.
  platform::Result<std::string> ProgramOf(const std::string& commandLine) const;

 private:
  friend class Computer;

  struct FoundProgram {
    PathRef path;
    std::string arguments;
  };
  platform::Result<FoundProgram> FindProgram(const std::string& commandLine) const;
  std::vector<std::string> SearchPlaces(const std::string& name) const;
  bool IsNative64(const PathRef& program) const;
  void EndChild(std::uint32_t processId);

  Computer& computer_;
  std::vector<ProcessContext> contexts_;
  std::uint32_t nextProcessId_ = 3000;
  std::map<std::string, Program, NameLess> programs_;  // by real path
  std::map<std::string, Program> programsByContents_;  // by the program file's bytes
  std::vector<StartedProcess> started_;
  std::map<std::uint64_t, std::uint32_t> exitCodes_;  // by process handle
  std::map<std::uint64_t, std::uint32_t> opened_;     // process ids, by handle
  bool IsRunning(std::uint32_t processId) const;
  std::uint64_t nextHandle_ = 0x200;
  std::vector<RunningProcess> running_;
  std::vector<TerminatedProcess> terminated_;
  std::vector<std::uint32_t> closeRequests_;
  std::vector<std::string> privileges_;
  std::vector<std::uint32_t> exitWindows_;
  // Answers by library, given in order; the last one repeats.
  struct RegistrationAnswers {
    std::vector<platform::Result<std::int32_t>> answers;
    std::size_t next = 0;
  };
  std::map<std::string, RegistrationAnswers, NameLess> registrationResults_;
  std::vector<RegistrationCall> registrationCalls_;
  std::map<std::string, std::string, NameLess> manifests_;
};

// The session the program runs in: the console session, 0 on 2000, XP and
// Server 2003 and 1 from Vista on (where services keep 0 to themselves);
// none on Windows 9x and NT 4, which do not know sessions.
std::optional<std::uint32_t> ProgramSession(const Profile& profile);

// The processes a freshly started computer of the profile runs besides the
// program: the system's own (which cannot be ended) and Explorer.
std::vector<RunningProcess> DefaultRunningProcesses(const Profile& profile,
                                                    const FolderLayout& layout);

// regsvr32.exe: "[/u] [/s] library" calls the library's registration entry
// and exits with 0, or 3 (not loaded), 4 (no entry point), 5 (the entry
// failed), as the real one does.
std::uint32_t RunRegsvr32(Computer& computer, const std::string& commandLine);

}  // namespace zeb::sim
