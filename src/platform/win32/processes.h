// Processes on the real computer: starting programs (through the
// file-system redirection of the 32-bit program), the running programs,
// privileges, restarting Windows and self-registration of libraries.
#pragma once

#include "platform/processes.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/windows_api.h"
#include "platform/win32/wow64.h"

namespace zeb::win32 {

class RealProcesses final : public platform::Processes {
 public:
  explicit RealProcesses(FileRedirection& redirection) : redirection_(redirection) {}

  platform::Result<platform::ProcessHandle> StartProcess(const std::string& commandLine,
                                                         const std::string& workingFolder,
                                                         int showCommand) override;
  platform::Result<platform::WaitOutcome> WaitForProcess(platform::ProcessHandle process,
                                                         std::uint32_t milliseconds) override;
  platform::Result<std::uint32_t> GetExitCode(platform::ProcessHandle process) override;
  void CloseProcess(platform::ProcessHandle process) override;
  platform::Result<platform::ProcessHandle> OpenProcess(std::uint32_t processId) override;

  platform::Result<std::vector<platform::ProcessEntry>> ListProcesses() override;
  platform::Status TerminateProcess(std::uint32_t processId, std::uint32_t exitCode) override;
  std::uint32_t CurrentProcessId() override;
  std::optional<std::uint32_t> CurrentSessionId() override;
  std::size_t AskProcessToClose(std::uint32_t processId) override;

  platform::Status EnablePrivilege(const std::string& name) override;
  platform::Status DisablePrivilege(const std::string& name) override;
  platform::Status ExitWindows(std::uint32_t flags) override;

  platform::Result<std::int32_t> CallRegistrationEntry(const std::string& libraryPath,
                                                       bool registerServer,
                                                       std::uint32_t milliseconds) override;
  platform::Result<std::string> ReadManifest(const std::string& programPath) override;

  [[noreturn]] void ExitProcess(std::uint32_t exitCode) override;

 private:
  FileRedirection& redirection_;
  // The process-status functions; NT 4 may have the DLL only beside the program.
  RuntimeLibrary psapi_{L"psapi.dll", true};
};

}  // namespace zeb::win32
