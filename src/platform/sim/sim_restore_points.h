// System Restore on the simulated computer. It exists on Windows ME, XP,
// Vista and 7; the other versions (95, 98, NT 4, 2000, XP x64 and the
// servers 2003 and 2008) have no System Restore (CallNotImplemented). Only
// administrators may set restore points on Windows NT (AccessDenied).
#pragma once

#include <vector>

#include "platform/restore_points.h"
#include "platform/sim/records.h"

namespace zeb::sim {

class Computer;

class SimRestorePoints final : public platform::RestorePoints {
 public:
  explicit SimRestorePoints(Computer& computer) : computer_(computer) {}

  platform::Result<std::int64_t> BeginRestorePoint(const std::string& description,
                                                   std::uint32_t type) override;
  platform::Status EndRestorePoint(std::int64_t sequenceNumber, std::uint32_t type) override;
  platform::Status RemoveRestorePoint(std::int64_t sequenceNumber) override;

 private:
  friend class Computer;
  platform::Status Available() const;
  RestorePointRecord* Find(std::int64_t sequenceNumber);

  Computer& computer_;
  std::vector<RestorePointRecord> records_;
  std::int64_t nextSequence_ = 101;
  platform::OsError failure_ = platform::OsError::None;
};

}  // namespace zeb::sim
