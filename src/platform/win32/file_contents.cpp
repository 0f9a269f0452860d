// Whole-file contents, and files kept open for writing (the log).
#include <algorithm>
#include <limits>

#include "platform/win32/files.h"
#include "platform/win32/os_error.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::FileHandle;
using platform::OsError;
using platform::Result;
using platform::Status;

namespace {

constexpr DWORD kLargestChunk = 1u << 30;
// The piece a copy by contents reads and writes at a time.
constexpr DWORD kCopyChunk = 1u << 20;

HANDLE ToHandle(FileHandle file) {
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(file));
}

FileHandle FromHandle(HANDLE handle) {
  return static_cast<FileHandle>(reinterpret_cast<std::uintptr_t>(handle));
}

Status WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kLargestChunk));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return LastOsError();
    bytes.remove_prefix(written);
  }
  return Status::Ok();
}

Result<std::string> ReadAll(HANDLE file) {
  DWORD high = 0;
  ::SetLastError(NO_ERROR);
  DWORD low = ::GetFileSize(file, &high);
  if (low == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) return LastOsError();
  std::uint64_t size = (static_cast<std::uint64_t>(high) << 32) | low;
  if (size > std::numeric_limits<std::size_t>::max() / 2) return OsError::NotEnoughMemory;

  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kLargestChunk));
    DWORD read = 0;
    if (!::ReadFile(file, bytes.data() + done, chunk, &read, nullptr)) return LastOsError();
    if (read == 0) break;  // the file became shorter meanwhile
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

Result<std::string> RealFileSystem::ReadFile(const std::string& path) {
  HANDLE file = ::CreateFileW(Native(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastOsError();
  Result<std::string> bytes = ReadAll(file);
  ::CloseHandle(file);
  return bytes;
}

Status RealFileSystem::WriteFile(const std::string& path, std::string_view bytes) {
  HANDLE file = ::CreateFileW(Native(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastOsError();
  Status status = WriteAll(file, bytes);
  if (!::CloseHandle(file) && status.ok()) return LastOsError();
  return status;
}

Status RealFileSystem::CopyContents(const std::string& source, const std::string& target) {
  HANDLE from =
      ::CreateFileW(Native(source).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (from == INVALID_HANDLE_VALUE) return LastOsError();
  HANDLE to = ::CreateFileW(Native(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (to == INVALID_HANDLE_VALUE) {
    OsError error = LastOsError();
    ::CloseHandle(from);
    return error;
  }
  std::string piece(kCopyChunk, '\0');
  Status status = Status::Ok();
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(from, piece.data(), kCopyChunk, &read, nullptr)) {
      status = LastOsError();
      break;
    }
    if (read == 0) break;
    status = WriteAll(to, std::string_view(piece.data(), read));
    if (!status.ok()) break;
  }
  ::CloseHandle(from);
  if (!::CloseHandle(to) && status.ok()) return LastOsError();
  return status;
}

Result<FileHandle> RealFileSystem::OpenForWriting(const std::string& path,
                                                   platform::WriteMode mode) {
  bool append = mode == platform::WriteMode::Append;
  HANDLE file = ::CreateFileW(Native(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastOsError();
  ::SetLastError(NO_ERROR);
  if (append && ::SetFilePointer(file, 0, nullptr, FILE_END) == INVALID_SET_FILE_POINTER &&
      ::GetLastError() != NO_ERROR) {
    OsError error = LastOsError();
    ::CloseHandle(file);
    return error;
  }
  return FromHandle(file);
}

Status RealFileSystem::WriteToFile(FileHandle file, std::string_view bytes) {
  return WriteAll(ToHandle(file), bytes);
}

Status RealFileSystem::FlushFile(FileHandle file) {
  if (!::FlushFileBuffers(ToHandle(file))) return LastOsError();
  return Status::Ok();
}

Status RealFileSystem::CloseFile(FileHandle file) {
  if (!::CloseHandle(ToHandle(file))) return LastOsError();
  return Status::Ok();
}

}  // namespace zeb::win32
