#include "platform/win32/wow64.h"

#include "platform/win32/windows_api.h"

#include "platform/win32/command_line.h"
#include "platform/win32/os_error.h"
#include "platform/win32/os_version.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {
namespace {

using platform::OsError;
using platform::Result;
using platform::Status;

constexpr int kCsidlProgramFiles = 0x26;
constexpr int kCsidlProgramFilesX86 = 0x2A;
constexpr int kCsidlCommonFiles = 0x2B;
constexpr int kCsidlCommonFilesX86 = 0x2C;
constexpr int kCsidlFlags = 0xFF00;  // CSIDL_FLAG_CREATE and the like

bool EqualsAsciiIgnoringCase(std::string_view a, std::string_view b) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);
using DisableRedirectionFunction = BOOL(WINAPI*)(PVOID*);
using RevertRedirectionFunction = BOOL(WINAPI*)(PVOID);
using GetSystemWow64DirectoryFunction = UINT(WINAPI*)(LPWSTR, UINT);

platform::RedirectionFolders ReadRedirectionFolders() {
  platform::RedirectionFolders folders;
  folders.system =
      ReadApiText([](wchar_t* b, DWORD n) { return ::GetSystemDirectoryW(b, n); }).value_or("");
  folders.windows =
      ReadApiText([](wchar_t* b, DWORD n) { return ::GetWindowsDirectoryW(b, n); }).value_or("");
  auto getWow64 = FindImportedFunction<GetSystemWow64DirectoryFunction>(
      L"kernel32.dll", "GetSystemWow64DirectoryW");
  if (getWow64 != nullptr) {
    folders.systemWow64 =
        ReadApiText([getWow64](wchar_t* b, DWORD n) { return getWow64(b, n); }).value_or("");
  }
  folders.hasSysnative = QueryOsVersion().major >= 6;
  return folders;
}

}  // namespace

std::uint32_t RegistryAccessAs32Bit(std::uint32_t access) {
  if (!kEmulates32BitProcess) return access;
  if ((access & (KEY_WOW64_32KEY | KEY_WOW64_64KEY)) != 0) return access;
  return access | KEY_WOW64_32KEY;
}

int SpecialFolderAs32Bit(int csidl) {
  if (!kEmulates32BitProcess) return csidl;
  int flags = csidl & kCsidlFlags;
  switch (csidl & ~kCsidlFlags) {
    case kCsidlProgramFiles:
      return kCsidlProgramFilesX86 | flags;
    case kCsidlCommonFiles:
      return kCsidlCommonFilesX86 | flags;
    default:
      return csidl;
  }
}

Result<bool> IsWow64ProcessAs32Bit() {
  if (kEmulates32BitProcess) return true;
  auto isWow64 = FindImportedFunction<IsWow64ProcessFunction>(L"kernel32.dll", "IsWow64Process");
  if (isWow64 == nullptr) return OsError::CallNotImplemented;
  BOOL answer = FALSE;
  if (!isWow64(::GetCurrentProcess(), &answer)) return LastOsError();
  return answer != FALSE;
}

EnvironmentLookup EnvironmentVariableAs32Bit(std::string_view name) {
  if (kEmulates32BitProcess) {
    // What WOW64 puts into a 32-bit process's environment.
    if (EqualsAsciiIgnoringCase(name, "PROCESSOR_ARCHITECTURE")) return {std::string(name), "x86"};
    if (EqualsAsciiIgnoringCase(name, "PROCESSOR_ARCHITEW6432")) {
      return {"PROCESSOR_ARCHITECTURE", std::nullopt};
    }
  }
  return {std::string(name), std::nullopt};
}

FileRedirection::FileRedirection() {
  if (kEmulates32BitProcess) folders_ = ReadRedirectionFolders();
}

Status FileRedirection::Disable() {
  if (kEmulates32BitProcess) {
    on_ = false;
    return Status::Ok();
  }
  auto disable = FindImportedFunction<DisableRedirectionFunction>(
      L"kernel32.dll", "Wow64DisableWow64FsRedirection");
  if (disable == nullptr) return OsError::CallNotImplemented;
  PVOID previous = nullptr;
  if (!disable(&previous)) return LastOsError();
  previousState_ = previous;
  return Status::Ok();
}

Status FileRedirection::Revert() {
  if (kEmulates32BitProcess) {
    on_ = true;
    return Status::Ok();
  }
  auto revert = FindImportedFunction<RevertRedirectionFunction>(
      L"kernel32.dll", "Wow64RevertWow64FsRedirection");
  if (revert == nullptr) return OsError::CallNotImplemented;
  if (!revert(previousState_)) return LastOsError();
  return Status::Ok();
}

std::string FileRedirection::Path(const std::string& path) const {
  if (!kEmulates32BitProcess || !on_) return path;
  return platform::RedirectPath(path, folders_);
}

std::string FileRedirection::CommandLine(const std::string& commandLine) const {
  if (!kEmulates32BitProcess || !on_) return commandLine;
  ProgramToken token = SplitProgramToken(commandLine);
  std::string program(token.program);
  std::string mapped = Path(program);
  if (mapped == program) return commandLine;
  if (token.quoted) mapped = '"' + mapped + '"';
  return mapped + std::string(token.rest);
}

}  // namespace zeb::win32
