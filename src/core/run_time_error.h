// A run-time error: the number and description a failing step reports,
// which the log's critical-error block and some notices show.
#pragma once

#include <string>

#include "platform/result.h"

namespace zeb {

// The classic numbers the system's texts show.
namespace error_number {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
}  // namespace error_number

struct RunTimeError {
  int number = 0;
  std::string description;
};

// The one place where an operating-system error becomes a run-time error.
RunTimeError RunTimeErrorFrom(platform::OsError error);

// Raises the run-time error for a failed operation; does nothing on success.
void ThrowIfFailed(platform::Status status);

}  // namespace zeb
