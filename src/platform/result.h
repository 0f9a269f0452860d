// Results of operating-system operations.
//
// Every platform operation reports failure through a Windows error code
// (ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ...), never by throwing. Both
// backends use the same codes, so the subsystems map them onto run-time
// errors in one place whatever computer they run on.
#pragma once

#include <cstdint>
#include <utility>

namespace zeb::platform {

// The Windows error codes the backends report. The values are Windows' own.
enum class OsError : std::uint32_t {
  None = 0,
  InvalidFunction = 1,
  FileNotFound = 2,
  PathNotFound = 3,
  AccessDenied = 5,
  InvalidHandle = 6,
  NotEnoughMemory = 8,
  NotReady = 21,          // no media in the drive
  WriteProtect = 19,
  SharingViolation = 32,  // the file is in use
  HandleDiskFull = 39,
  NotSupported = 50,
  BadNetPath = 53,
  FileExists = 80,
  InvalidParameter = 87,
  DiskFull = 112,
  CallNotImplemented = 120,  // the function does not exist on this Windows
  InvalidName = 123,
  ModuleNotFound = 126,
  ProcNotFound = 127,
  DirNotEmpty = 145,
  AlreadyExists = 183,
  NoMoreItems = 259,
  FilenameTooLong = 206,
  Timeout = 1460,
  ResourceNotFound = 1814,
  ResourceTypeNotFound = 1813,
};

inline std::uint32_t ToNumber(OsError e) { return static_cast<std::uint32_t>(e); }

// The outcome of an operation without a value.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(OsError error) : error_(error) {}  // NOLINT: implicit by design
  static Status Ok() { return {}; }

  bool ok() const { return error_ == OsError::None; }
  explicit operator bool() const { return ok(); }
  OsError error() const { return error_; }

 private:
  OsError error_ = OsError::None;
};

// The outcome of an operation that yields a value on success.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
  Result(OsError error) : error_(error) {}       // NOLINT: implicit by design

  bool ok() const { return error_ == OsError::None; }
  explicit operator bool() const { return ok(); }
  OsError error() const { return error_; }
  Status status() const { return Status(error_); }

  // The value; only meaningful when ok().
  const T& value() const& { return value_; }
  T& value() & { return value_; }
  T&& value() && { return std::move(value_); }
  const T& operator*() const& { return value_; }
  T& operator*() & { return value_; }
  const T* operator->() const { return &value_; }
  T* operator->() { return &value_; }

  T value_or(T fallback) const { return ok() ? value_ : std::move(fallback); }

 private:
  T value_{};
  OsError error_ = OsError::None;
};

}  // namespace zeb::platform
