// Starting and waiting for programs, ending them, privileges, restarting
// Windows and the end of the program's own process.
#include "platform/win32/processes.h"

#include "platform/win32/module_resource.h"
#include "platform/win32/os_error.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::ProcessHandle;
using platform::Result;
using platform::Status;

namespace {

HANDLE ToHandle(ProcessHandle process) {
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(process));
}

}  // namespace

Result<ProcessHandle> RealProcesses::StartProcess(const std::string& commandLine,
                                                  const std::string& workingFolder,
                                                  int showCommand) {
  std::wstring command = ToUtf16(redirection_.CommandLine(commandLine));
  std::wstring folder = ToUtf16(workingFolder);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showCommand);
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    return LastOsError();
  }
  ::CloseHandle(started.hThread);
  return static_cast<ProcessHandle>(reinterpret_cast<std::uintptr_t>(started.hProcess));
}

Result<platform::WaitOutcome> RealProcesses::WaitForProcess(ProcessHandle process,
                                                            std::uint32_t milliseconds) {
  switch (::WaitForSingleObject(ToHandle(process), milliseconds)) {
    case WAIT_OBJECT_0:
      return platform::WaitOutcome::Exited;
    case WAIT_TIMEOUT:
      return platform::WaitOutcome::TimedOut;
    default:
      return LastOsError();
  }
}

Result<std::uint32_t> RealProcesses::GetExitCode(ProcessHandle process) {
  DWORD code = 0;
  if (!::GetExitCodeProcess(ToHandle(process), &code)) return LastOsError();
  return static_cast<std::uint32_t>(code);
}

void RealProcesses::CloseProcess(ProcessHandle process) { ::CloseHandle(ToHandle(process)); }

Result<ProcessHandle> RealProcesses::OpenProcess(std::uint32_t processId) {
  HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId);
  if (process == nullptr) return LastOsError();
  return static_cast<ProcessHandle>(reinterpret_cast<std::uintptr_t>(process));
}

Status RealProcesses::TerminateProcess(std::uint32_t processId, std::uint32_t exitCode) {
  HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, processId);
  if (process == nullptr) return LastOsError();
  Status status = ::TerminateProcess(process, exitCode) ? Status::Ok() : Status(LastOsError());
  ::CloseHandle(process);
  return status;
}

std::uint32_t RealProcesses::CurrentProcessId() { return ::GetCurrentProcessId(); }

namespace {

// Switches one privilege of the program's own token on or off.
Status AdjustPrivilege(const std::string& name, bool enable) {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    return LastOsError();
  }
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
  Status status;
  if (!::LookupPrivilegeValueW(nullptr, ToUtf16(name).c_str(), &privileges.Privileges[0].Luid) ||
      !::AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)) {
    status = LastOsError();
  } else if (::GetLastError() == ERROR_NOT_ALL_ASSIGNED) {
    // The call succeeds even when the token does not hold the privilege.
    status = static_cast<OsError>(ERROR_NOT_ALL_ASSIGNED);
  }
  ::CloseHandle(token);
  return status;
}

}  // namespace

Status RealProcesses::EnablePrivilege(const std::string& name) {
  return AdjustPrivilege(name, true);
}

Status RealProcesses::DisablePrivilege(const std::string& name) {
  return AdjustPrivilege(name, false);
}

Status RealProcesses::ExitWindows(std::uint32_t flags) {
  // The reason is ignored by Windows before XP.
  constexpr DWORD kReason =
      SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_MINOR_INSTALLATION | SHTDN_REASON_FLAG_PLANNED;
  if (!::ExitWindowsEx(flags, kReason)) return LastOsError();
  return Status::Ok();
}

Result<std::string> RealProcesses::ReadManifest(const std::string& programPath) {
  HMODULE module = ::LoadLibraryExW(ToUtf16(redirection_.Path(programPath)).c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return LastOsError();
  Result<std::string> manifest =
      ReadModuleResource(module, MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));  // RT_MANIFEST
  ::FreeLibrary(module);
  return manifest;
}

void RealProcesses::ExitProcess(std::uint32_t exitCode) { ::ExitProcess(exitCode); }

}  // namespace zeb::win32
