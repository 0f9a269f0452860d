#include "restart_recorder.h"

#include <cstdio>
#include <cstdlib>

namespace dialogs {

using namespace zeb::platform;

Result<ProcessHandle> RestartRecorder::StartProcess(const std::string& commandLine,
                                                    const std::string& workingFolder,
                                                    int showCommand) {
  return real_.StartProcess(commandLine, workingFolder, showCommand);
}

Result<WaitOutcome> RestartRecorder::WaitForProcess(ProcessHandle process,
                                                    std::uint32_t milliseconds) {
  return real_.WaitForProcess(process, milliseconds);
}

Result<std::uint32_t> RestartRecorder::GetExitCode(ProcessHandle process) {
  return real_.GetExitCode(process);
}

void RestartRecorder::CloseProcess(ProcessHandle process) { real_.CloseProcess(process); }

Result<ProcessHandle> RestartRecorder::OpenProcess(std::uint32_t processId) {
  return real_.OpenProcess(processId);
}

Result<std::vector<ProcessEntry>> RestartRecorder::ListProcesses() { return real_.ListProcesses(); }

Status RestartRecorder::TerminateProcess(std::uint32_t processId, std::uint32_t exitCode) {
  return real_.TerminateProcess(processId, exitCode);
}

std::uint32_t RestartRecorder::CurrentProcessId() { return real_.CurrentProcessId(); }

std::optional<std::uint32_t> RestartRecorder::CurrentSessionId() {
  return real_.CurrentSessionId();
}

std::size_t RestartRecorder::AskProcessToClose(std::uint32_t processId) {
  return real_.AskProcessToClose(processId);
}

Status RestartRecorder::EnablePrivilege(const std::string& name) {
  return real_.EnablePrivilege(name);
}

Status RestartRecorder::DisablePrivilege(const std::string& name) {
  return real_.DisablePrivilege(name);
}

Status RestartRecorder::ExitWindows(std::uint32_t flags) {
  std::printf("restart requested: %u\n", static_cast<unsigned>(flags));
  std::fflush(stdout);
  return Status::Ok();
}

Result<std::int32_t> RestartRecorder::CallRegistrationEntry(const std::string& libraryPath,
                                                            bool registerServer,
                                                            std::uint32_t milliseconds) {
  return real_.CallRegistrationEntry(libraryPath, registerServer, milliseconds);
}

Result<std::string> RestartRecorder::ReadManifest(const std::string& programPath) {
  return real_.ReadManifest(programPath);
}

void RestartRecorder::ExitProcess(std::uint32_t exitCode) {
  std::fflush(stdout);
  real_.ExitProcess(exitCode);
  std::abort();  // ExitProcess does not return
}

}  // namespace dialogs
