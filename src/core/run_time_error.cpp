#include "core/run_time_error.h"

namespace zeb {

RunTimeError RunTimeErrorFrom(platform::OsError error) {
  using platform::OsError;
  switch (error) {
    case OsError::FileNotFound:
    case OsError::ModuleNotFound:
      return {error_number::FileNotFound, "File not found"};
    case OsError::PathNotFound:
    case OsError::BadNetPath:
    case OsError::InvalidName:
      return {error_number::PathNotFound, "Path not found"};
    case OsError::AccessDenied:
    case OsError::SharingViolation:
    case OsError::WriteProtect:
      return {error_number::PermissionDenied, "Permission denied"};
    case OsError::DiskFull:
    case OsError::HandleDiskFull:
      return {error_number::DiskFull, "Disk full"};
    case OsError::NotReady:
    case OsError::FileExists:
    case OsError::AlreadyExists:
    case OsError::DirNotEmpty:
    case OsError::FilenameTooLong:
      return {error_number::PathFileAccessError, "Path/File access error"};
    default:
      return {error_number::InvalidProcedureCall, "Invalid procedure call or argument"};
  }
}

void ThrowIfFailed(platform::Status status) {
  if (!status.ok()) throw RunTimeErrorFrom(status.error());
}

}  // namespace zeb
