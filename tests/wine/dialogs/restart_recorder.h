// The real computer, except that a restart of Windows is only reported on
// standard output: the dialogs can be answered "restart now" under Wine
// without ending the Wine session the test runs in.
#pragma once

#include "platform/win32/machine.h"

namespace dialogs {

class RestartRecorder final : public zeb::platform::Processes {
 public:
  explicit RestartRecorder(zeb::platform::Processes& real) : real_(real) {}

  zeb::platform::Result<zeb::platform::ProcessHandle> StartProcess(
      const std::string& commandLine, const std::string& workingFolder, int showCommand) override;
  zeb::platform::Result<zeb::platform::WaitOutcome> WaitForProcess(
      zeb::platform::ProcessHandle process, std::uint32_t milliseconds) override;
  zeb::platform::Result<std::uint32_t> GetExitCode(zeb::platform::ProcessHandle process) override;
  void CloseProcess(zeb::platform::ProcessHandle process) override;
  zeb::platform::Result<zeb::platform::ProcessHandle> OpenProcess(std::uint32_t processId) override;
  zeb::platform::Result<std::vector<zeb::platform::ProcessEntry>> ListProcesses() override;
  zeb::platform::Status TerminateProcess(std::uint32_t processId, std::uint32_t exitCode) override;
  std::uint32_t CurrentProcessId() override;
  std::optional<std::uint32_t> CurrentSessionId() override;
  std::size_t AskProcessToClose(std::uint32_t processId) override;
  zeb::platform::Status EnablePrivilege(const std::string& name) override;
  zeb::platform::Status DisablePrivilege(const std::string& name) override;
  // Prints "restart requested: FLAGS" instead of restarting.
  zeb::platform::Status ExitWindows(std::uint32_t flags) override;
  zeb::platform::Result<std::int32_t> CallRegistrationEntry(const std::string& libraryPath,
                                                            bool registerServer,
                                                            std::uint32_t milliseconds) override;
  zeb::platform::Result<std::string> ReadManifest(const std::string& programPath) override;
  [[noreturn]] void ExitProcess(std::uint32_t exitCode) override;

 private:
  zeb::platform::Processes& real_;
};

// The real machine with the restart recorder in place of its processes.
class DialogMachine final : public zeb::platform::Machine {
 public:
  zeb::platform::FileSystem& files() override { return real_.files(); }
  zeb::platform::Registry& registry() override { return real_.registry(); }
  zeb::platform::SystemInfo& system() override { return real_.system(); }
  zeb::platform::Clock& clock() override { return real_.clock(); }
  zeb::platform::Locale& locale() override { return real_.locale(); }
  zeb::platform::Shell& shell() override { return real_.shell(); }
  zeb::platform::Processes& processes() override { return processes_; }
  zeb::platform::Mutexes& mutexes() override { return real_.mutexes(); }
  zeb::platform::RestorePoints& restorePoints() override { return real_.restorePoints(); }
  zeb::platform::Network& network() override { return real_.network(); }
  zeb::platform::Media& media() override { return real_.media(); }
  zeb::platform::Resources& resources() override { return real_.resources(); }
  zeb::platform::UserInterface& ui() override { return real_.ui(); }

 private:
  zeb::win32::RealMachine real_;
  RestartRecorder processes_{real_.processes()};
};

}  // namespace dialogs
