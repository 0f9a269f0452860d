#include "processes.h"

#include <tlhelp32.h>

#include "text_match.h"

namespace uidriver {

namespace {

// The quoting CommandLineToArgvW and the C runtime undo.
std::wstring QuoteArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// Set by a waiter once it holds the process, so the keeper can go.
std::wstring CollectedEventName(DWORD processId) {
  return L"Local\\uidriver-collected-" + std::to_wstring(processId);
}

std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// Without our handles and without our console, so it outlives us and a
// shell reading our output does not wait for it.
bool CreateSuspended(std::wstring commandLine, PROCESS_INFORMATION& process) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED | DETACHED_PROCESS, nullptr, nullptr, &startup,
                        &process) != FALSE;
}

void CloseHandles(PROCESS_INFORMATION& process) {
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

bool AllDigits(const std::wstring& text) {
  return !text.empty() && text.size() <= 10 &&
         text.find_first_not_of(L"0123456789") == std::wstring::npos;
}

}  // namespace

std::wstring JoinCommandLine(const std::vector<std::wstring>& arguments) {
  std::wstring line;
  for (const std::wstring& argument : arguments) {
    if (!line.empty()) line += L' ';
    line += QuoteArgument(argument);
  }
  return line;
}

std::optional<DWORD> StartProgram(const std::vector<std::wstring>& arguments, std::wstring& why) {
  return StartCommandLine(JoinCommandLine(arguments), why);
}

std::optional<DWORD> StartCommandLine(std::wstring commandLine, std::wstring& why) {
  // The program starts suspended, so it cannot end before the keeper holds it.
  PROCESS_INFORMATION program{};
  if (!CreateSuspended(commandLine, program)) {
    why = L"cannot start " + commandLine + L" (error " + std::to_wstring(GetLastError()) + L")";
    return std::nullopt;
  }
  PROCESS_INFORMATION keeper{};
  std::wstring keeperLine =
      JoinCommandLine({OwnPath(), L"keep", std::to_wstring(program.dwProcessId)});
  bool kept = CreateSuspended(keeperLine, keeper);
  if (kept) {
    // Stays open in the keeper for its lifetime; the keeper need not know it.
    HANDLE held = nullptr;
    kept = DuplicateHandle(GetCurrentProcess(), program.hProcess, keeper.hProcess, &held,
                           SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, 0) != FALSE;
    if (kept) {
      ResumeThread(keeper.hThread);
    } else {
      TerminateProcess(keeper.hProcess, 1);
    }
    CloseHandles(keeper);
  }
  if (!kept) {
    why = L"cannot start a keeper for " + commandLine + L" (error " +
          std::to_wstring(GetLastError()) + L")";
    TerminateProcess(program.hProcess, 1);
    CloseHandles(program);
    return std::nullopt;
  }
  ResumeThread(program.hThread);
  DWORD processId = program.dwProcessId;
  CloseHandles(program);
  return processId;
}

void KeepProcess(DWORD processId) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  HANDLE collected = CreateEventW(nullptr, TRUE, FALSE, CollectedEventName(processId).c_str());
  if (process == nullptr || collected == nullptr) return;
  HANDLE either[] = {collected, process};
  if (WaitForMultipleObjects(2, either, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
    WaitForSingleObject(collected, kKeepAfterExitMs);
  }
  CloseHandle(collected);
  CloseHandle(process);
}

std::optional<DWORD> FindProcess(const std::wstring& pidOrImage) {
  if (AllDigits(pidOrImage)) return static_cast<DWORD>(std::stoul(pidOrImage));
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<DWORD> found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
       more = Process32NextW(snapshot, &entry)) {
    if (EqualIgnoringCase(entry.szExeFile, pidOrImage)) found = entry.th32ProcessID;
  }
  CloseHandle(snapshot);
  return found;
}

ExitWait WaitForExit(DWORD processId, const Deadline& deadline) {
  ExitWait wait;
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) {
    wait.problem = L"cannot open process " + std::to_wstring(processId) + L" (error " +
                   std::to_wstring(GetLastError()) + L"; has it already ended?)";
    return wait;
  }
  if (HANDLE collected =
          OpenEventW(EVENT_MODIFY_STATE, FALSE, CollectedEventName(processId).c_str())) {
    SetEvent(collected);
    CloseHandle(collected);
  }
  wait.ended = WaitForSingleObject(process, deadline.RemainingMs()) == WAIT_OBJECT_0;
  if (wait.ended) GetExitCodeProcess(process, &wait.exitCode);
  CloseHandle(process);
  return wait;
}

}  // namespace uidriver
