// Attributes, listings, copy, move, delete, folders and names.
#include "platform/win32/files.h"

#include "platform/win32/file_time.h"
#include "platform/win32/os_error.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::OsError;
using platform::Result;
using platform::Status;

namespace {

Status Check(BOOL succeeded) { return succeeded ? Status::Ok() : Status(LastOsError()); }

bool IsDotEntry(const wchar_t* name) {
  return (name[0] == L'.' && name[1] == L'\0') ||
         (name[0] == L'.' && name[1] == L'.' && name[2] == L'\0');
}

platform::DirectoryEntry ToEntry(const WIN32_FIND_DATAW& found) {
  platform::DirectoryEntry entry;
  entry.name = ToUtf8(found.cFileName);
  entry.shortName = ToUtf8(found.cAlternateFileName);
  entry.attributes = found.dwFileAttributes;
  entry.size = (static_cast<std::uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
  entry.creationTime = FromFileTime(found.ftCreationTime);
  entry.lastWriteTime = FromFileTime(found.ftLastWriteTime);
  return entry;
}

}  // namespace

std::wstring RealFileSystem::Native(const std::string& path) const {
  return ToUtf16(redirection_.Path(path));
}

Result<std::uint32_t> RealFileSystem::GetAttributes(const std::string& path) {
  DWORD bits = ::GetFileAttributesW(Native(path).c_str());
  if (bits == INVALID_FILE_ATTRIBUTES) return LastOsError();
  return static_cast<std::uint32_t>(bits);
}

Status RealFileSystem::SetAttributes(const std::string& path, std::uint32_t attributeBits) {
  return Check(::SetFileAttributesW(Native(path).c_str(), attributeBits));
}

Result<std::vector<platform::DirectoryEntry>> RealFileSystem::FindFiles(
    const std::string& pattern) {
  std::vector<platform::DirectoryEntry> entries;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW(Native(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    DWORD error = ::GetLastError();
    // Nothing matched in a folder that exists.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES) return entries;
    return LastOsError();
  }
  do {
    if (!IsDotEntry(found.cFileName)) entries.push_back(ToEntry(found));
  } while (::FindNextFileW(search, &found));
  DWORD error = ::GetLastError();
  ::FindClose(search);
  if (error != ERROR_NO_MORE_FILES) return static_cast<OsError>(error);
  return entries;
}

Status RealFileSystem::CopyFile(const std::string& source, const std::string& target,
                                bool failIfExists) {
  return Check(::CopyFileW(Native(source).c_str(), Native(target).c_str(), failIfExists));
}

Status RealFileSystem::MoveFile(const std::string& source, const std::string& target) {
  return Check(::MoveFileW(Native(source).c_str(), Native(target).c_str()));
}

Status RealFileSystem::MoveFileAtRestart(const std::string& source, const std::string& target) {
  std::wstring nativeTarget = target.empty() ? std::wstring() : Native(target);
  return Check(::MoveFileExW(Native(source).c_str(),
                             target.empty() ? nullptr : nativeTarget.c_str(),
                             MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING));
}

Status RealFileSystem::DeleteFile(const std::string& path) {
  return Check(::DeleteFileW(Native(path).c_str()));
}

Status RealFileSystem::SetFileTimes(const std::string& path, platform::FileTime creation,
                                    platform::FileTime lastWrite) {
  // FILE_FLAG_BACKUP_SEMANTICS lets the same call set a folder's times.
  HANDLE file = ::CreateFileW(Native(path).c_str(), FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastOsError();
  FILETIME created = ToFileTime(creation);
  FILETIME written = ToFileTime(lastWrite);
  Status status = Check(::SetFileTime(file, &created, nullptr, &written));
  ::CloseHandle(file);
  return status;
}

Status RealFileSystem::CreateFolder(const std::string& path) {
  return Check(::CreateDirectoryW(Native(path).c_str(), nullptr));
}

Status RealFileSystem::RemoveFolder(const std::string& path) {
  return Check(::RemoveDirectoryW(Native(path).c_str()));
}

std::string RealFileSystem::CurrentFolder() {
  return ReadApiText([](wchar_t* buffer, DWORD size) {
           return ::GetCurrentDirectoryW(size, buffer);
         }).value_or("");
}

// The current folder is kept as named, as Windows keeps it for a 32-bit
// program; the paths used later are redirected when they are used.
Status RealFileSystem::SetCurrentFolder(const std::string& path) {
  return Check(::SetCurrentDirectoryW(ToUtf16(path).c_str()));
}

Result<std::string> RealFileSystem::GetShortPathName(const std::string& path) {
  std::wstring native = Native(path);
  return ReadApiText([&native](wchar_t* buffer, DWORD size) {
    return ::GetShortPathNameW(native.c_str(), buffer, size);
  });
}

Result<std::string> RealFileSystem::GetLongPathName(const std::string& path) {
  // Windows 95 and NT 4 lack it.
  using GetLongPathNameFunction = DWORD(WINAPI*)(LPCWSTR, LPWSTR, DWORD);
  auto getLongPathName =
      FindImportedFunction<GetLongPathNameFunction>(L"kernel32.dll", "GetLongPathNameW");
  if (getLongPathName == nullptr) return OsError::CallNotImplemented;
  std::wstring native = Native(path);
  return ReadApiText([&native, getLongPathName](wchar_t* buffer, DWORD size) {
    return getLongPathName(native.c_str(), buffer, size);
  });
}

}  // namespace zeb::win32
