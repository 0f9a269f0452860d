// System Restore (SRSetRestorePoint, SRRemoveRestorePoint). Absent on
// Windows 95, 98, NT 4 and 2000 (CallNotImplemented).
#pragma once

#include <cstdint>
#include <string>

#include "platform/result.h"

namespace zeb::platform {

// Restore point types of SRSetRestorePoint, Windows' own values.
namespace restore_point_type {
inline constexpr std::uint32_t ApplicationInstall = 0;
inline constexpr std::uint32_t ApplicationUninstall = 1;
inline constexpr std::uint32_t CancelledOperation = 13;
}  // namespace restore_point_type

class RestorePoints {
 public:
  virtual ~RestorePoints() = default;

  // BEGIN_SYSTEM_CHANGE; the value is the restore point's sequence number.
  virtual Result<std::int64_t> BeginRestorePoint(const std::string& description,
                                                 std::uint32_t type) = 0;
  // END_SYSTEM_CHANGE for that sequence number; a type of CancelledOperation
  // cancels it instead.
  virtual Status EndRestorePoint(std::int64_t sequenceNumber, std::uint32_t type) = 0;
  virtual Status RemoveRestorePoint(std::int64_t sequenceNumber) = 0;
};

}  // namespace zeb::platform
