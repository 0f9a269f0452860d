// The running processes: a tool-help snapshot (or, where Windows has none,
// the process-status enumeration), with each program's full path and loaded
// modules where the process can be opened.
#include "platform/win32/os_error.h"
#include "platform/win32/processes.h"
#include "platform/win32/utf16.h"
// After the Windows headers are tidied by windows_api.h.
#include <tlhelp32.h>

namespace zeb::win32 {

using platform::OsError;
using platform::ProcessEntry;
using platform::Result;

namespace {

using CreateSnapshotFunction = HANDLE(WINAPI*)(DWORD, DWORD);
using Process32Function = BOOL(WINAPI*)(HANDLE, LPPROCESSENTRY32W);
using QueryFullProcessImageNameFunction = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);
using EnumProcessesFunction = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
using EnumProcessModulesFunction = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
using EnumProcessModulesExFunction = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*, DWORD);
using GetModuleFileNameExFunction = DWORD(WINAPI*)(HANDLE, HMODULE, LPWSTR, DWORD);
using ProcessIdToSessionIdFunction = BOOL(WINAPI*)(DWORD, DWORD*);

constexpr DWORD kQueryLimitedInformation = 0x1000;  // PROCESS_QUERY_LIMITED_INFORMATION
constexpr DWORD kListAllModules = 0x3;              // LIST_MODULES_ALL: 32- and 64-bit

// The process-status functions this listing uses; any may be missing.
struct ProcessStatus {
  explicit ProcessStatus(RuntimeLibrary& psapi)
      : enumProcesses(psapi.Find<EnumProcessesFunction>("EnumProcesses")),
        enumModules(psapi.Find<EnumProcessModulesFunction>("EnumProcessModules")),
        enumModulesEx(psapi.Find<EnumProcessModulesExFunction>("EnumProcessModulesEx")),
        moduleFileName(psapi.Find<GetModuleFileNameExFunction>("GetModuleFileNameExW")) {}

  EnumProcessesFunction enumProcesses;
  EnumProcessModulesFunction enumModules;
  EnumProcessModulesExFunction enumModulesEx;
  GetModuleFileNameExFunction moduleFileName;
};

std::string FileNamePart(const std::string& path) {
  std::size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Result<std::vector<ProcessEntry>> SnapshotProcesses() {
  auto createSnapshot =
      FindImportedFunction<CreateSnapshotFunction>(L"kernel32.dll", "CreateToolhelp32Snapshot");
  auto first = FindImportedFunction<Process32Function>(L"kernel32.dll", "Process32FirstW");
  auto next = FindImportedFunction<Process32Function>(L"kernel32.dll", "Process32NextW");
  if (createSnapshot == nullptr || first == nullptr || next == nullptr) {
    return OsError::CallNotImplemented;
  }
  HANDLE snapshot = createSnapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return LastOsError();
  std::vector<ProcessEntry> entries;
  PROCESSENTRY32W found{};
  found.dwSize = sizeof(found);
  for (BOOL more = first(snapshot, &found); more; more = next(snapshot, &found)) {
    ProcessEntry entry;
    entry.id = found.th32ProcessID;
    entry.exeName = ToUtf8(found.szExeFile);
    entries.push_back(std::move(entry));
  }
  ::CloseHandle(snapshot);
  return entries;
}

Result<std::vector<ProcessEntry>> EnumerateProcesses(const ProcessStatus& status) {
  if (status.enumProcesses == nullptr) return OsError::CallNotImplemented;
  std::vector<DWORD> ids(1024);
  DWORD bytes = 0;
  for (;;) {
    DWORD capacity = static_cast<DWORD>(ids.size() * sizeof(DWORD));
    if (!status.enumProcesses(ids.data(), capacity, &bytes)) return LastOsError();
    if (bytes < capacity) break;  // a full buffer may have cut the list short
    ids.resize(ids.size() * 2);
  }
  std::vector<ProcessEntry> entries(bytes / sizeof(DWORD));
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].id = ids[i];
  return entries;
}

std::string ModulePath(const ProcessStatus& status, HANDLE process, HMODULE module) {
  if (status.moduleFileName == nullptr) return {};
  return ReadApiText([&](wchar_t* buffer, DWORD size) {
           DWORD length = status.moduleFileName(process, module, buffer, size);
           return length == size ? size + 1 : length;  // cut short: ask for more room
         }).value_or("");
}

std::vector<std::string> ModulePaths(const ProcessStatus& status, HANDLE process) {
  std::vector<HMODULE> modules(256);
  DWORD bytes = 0;
  for (;;) {
    DWORD capacity = static_cast<DWORD>(modules.size() * sizeof(HMODULE));
    BOOL listed = status.enumModulesEx != nullptr
                      ? status.enumModulesEx(process, modules.data(), capacity, &bytes,
                                             kListAllModules)
                      : status.enumModules != nullptr &&
                            status.enumModules(process, modules.data(), capacity, &bytes);
    if (!listed) return {};
    if (bytes <= capacity) break;
    modules.resize(bytes / sizeof(HMODULE));
  }
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < bytes / sizeof(HMODULE); ++i) {
    std::string path = ModulePath(status, process, modules[i]);
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

std::string FullImageName(HANDLE process) {
  auto query = FindImportedFunction<QueryFullProcessImageNameFunction>(
      L"kernel32.dll", "QueryFullProcessImageNameW");
  if (query == nullptr) return {};
  std::wstring path(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD size = static_cast<DWORD>(path.size());
    if (query(process, 0, path.data(), &size)) {
      path.resize(size);
      return ToUtf8(path);
    }
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER) return {};
    path.resize(path.size() * 4);
  }
  return {};
}

// Fills the program path and the modules of one process, as far as it can
// be opened.
void DescribeProcess(const ProcessStatus& status, ProcessEntry& entry) {
  HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, entry.id);
  if (process != nullptr) {
    entry.modules = ModulePaths(status, process);
    entry.imagePath = FullImageName(process);
    if (entry.imagePath.empty()) entry.imagePath = ModulePath(status, process, nullptr);
  } else {
    // Vista and later let a protected process be opened for its name only.
    process = ::OpenProcess(kQueryLimitedInformation, FALSE, entry.id);
    if (process == nullptr) return;
    entry.imagePath = FullImageName(process);
  }
  ::CloseHandle(process);
  if (entry.exeName.empty()) entry.exeName = FileNamePart(entry.imagePath);
}

// The session of a process; none where Windows has no sessions (9x, NT 4)
// or does not tell.
std::optional<std::uint32_t> SessionOf(DWORD processId) {
  static const auto sessionOf =
      FindImportedFunction<ProcessIdToSessionIdFunction>(L"kernel32.dll", "ProcessIdToSessionId");
  DWORD session = 0;
  if (sessionOf == nullptr || !sessionOf(processId, &session)) return std::nullopt;
  return static_cast<std::uint32_t>(session);
}

}  // namespace

std::optional<std::uint32_t> RealProcesses::CurrentSessionId() {
  return SessionOf(::GetCurrentProcessId());
}

Result<std::vector<ProcessEntry>> RealProcesses::ListProcesses() {
  ProcessStatus status(psapi_);
  Result<std::vector<ProcessEntry>> entries = SnapshotProcesses();
  if (entries.error() == OsError::CallNotImplemented) entries = EnumerateProcesses(status);
  if (!entries) return entries;
  for (ProcessEntry& entry : *entries) {
    if (entry.id == 0) continue;
    DescribeProcess(status, entry);
    entry.sessionId = SessionOf(entry.id);
  }
  return entries;
}

}  // namespace zeb::win32
