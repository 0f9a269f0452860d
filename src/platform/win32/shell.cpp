// Special folders, ShellExecute, FindExecutable and change notification.
#include "platform/win32/shell.h"

#include "platform/win32/utf16.h"
#include "platform/win32/wow64.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;

namespace {

// ShellExecute and FindExecutable answer a number of 32 or below on failure:
// an error code, or one of their own SE_ERR_ numbers.
OsError ShellFailure(std::intptr_t answer) {
  switch (answer) {
    case 0:
      return OsError::NotEnoughMemory;
    case SE_ERR_SHARE:
      return OsError::SharingViolation;
    case SE_ERR_ASSOCINCOMPLETE:
    case SE_ERR_NOASSOC:
      return static_cast<OsError>(ERROR_NO_ASSOCIATION);
    case SE_ERR_DDETIMEOUT:
    case SE_ERR_DDEFAIL:
    case SE_ERR_DDEBUSY:
      return static_cast<OsError>(ERROR_DDE_FAIL);
    case SE_ERR_DLLNOTFOUND:
      return OsError::ModuleNotFound;
    default:
      return static_cast<OsError>(answer);
  }
}

// nullptr for an empty text, as the shell functions expect for "none".
const wchar_t* OrNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

Result<std::string> RealShell::GetSpecialFolder(int csidl) {
  LPITEMIDLIST items = nullptr;
  if (FAILED(::SHGetSpecialFolderLocation(nullptr, SpecialFolderAs32Bit(csidl), &items)) ||
      items == nullptr) {
    return OsError::FileNotFound;
  }
  wchar_t path[MAX_PATH] = {};
  BOOL found = ::SHGetPathFromIDListW(items, path);
  ::CoTaskMemFree(items);
  // A virtual folder (Control Panel, Printers) has no path.
  if (!found || path[0] == L'\0') return OsError::FileNotFound;
  return ToUtf8(path);
}

Result<std::intptr_t> RealShell::Execute(const std::string& verb, const std::string& file,
                                         const std::string& parameters,
                                         const std::string& folder, int showCommand) {
  // Some verbs are handled by shell extensions that need COM.
  com_.Enter();
  std::wstring wideVerb = ToUtf16(verb), wideFile = ToUtf16(file);
  std::wstring wideParameters = ToUtf16(parameters), wideFolder = ToUtf16(folder);
  auto answer = reinterpret_cast<std::intptr_t>(
      ::ShellExecuteW(nullptr, OrNull(wideVerb), wideFile.c_str(), OrNull(wideParameters),
                      OrNull(wideFolder), showCommand));
  if (answer <= 32) return ShellFailure(answer);
  return answer;
}

Result<std::string> RealShell::FindExecutable(const std::string& file,
                                              const std::string& folder) {
  std::wstring wideFile = ToUtf16(file), wideFolder = ToUtf16(folder);
  wchar_t program[MAX_PATH] = {};
  auto answer = reinterpret_cast<std::intptr_t>(
      ::FindExecutableW(wideFile.c_str(), OrNull(wideFolder), program));
  if (answer <= 32) return ShellFailure(answer);
  return ToUtf8(program);
}

void RealShell::ChangeNotify(std::int32_t eventId, std::uint32_t flags, const std::string& path1,
                             const std::string& path2) {
  std::uint32_t itemType = flags & SHCNF_TYPE;
  if (itemType != SHCNF_PATHA && itemType != SHCNF_PATHW) {
    ::SHChangeNotify(eventId, flags, nullptr, nullptr);
    return;
  }
  // Paths are handed over as UTF-16 whichever form the caller named.
  std::wstring widePath1 = ToUtf16(path1), widePath2 = ToUtf16(path2);
  ::SHChangeNotify(eventId, (flags & ~SHCNF_TYPE) | SHCNF_PATHW, OrNull(widePath1),
                   OrNull(widePath2));
}

}  // namespace zeb::win32
