#include "platform/sim/sim_restore_points.h"

#include "platform/sim/computer.h"

namespace zeb::sim {

using platform::OsError;
using platform::Status;

Status SimRestorePoints::Available() const {
  const Profile& profile = computer_.profile();
  switch (profile.version) {
    case WindowsVersion::WindowsME:
    case WindowsVersion::WindowsXP:
    case WindowsVersion::Vista:
    case WindowsVersion::Windows7:
      break;
    default:
      return OsError::CallNotImplemented;
  }
  if (failure_ != OsError::None) return failure_;
  if (IsNt(profile) && !profile.isAdministrator) return OsError::AccessDenied;
  return Status::Ok();
}

RestorePointRecord* SimRestorePoints::Find(std::int64_t sequenceNumber) {
  for (RestorePointRecord& record : records_) {
    if (record.sequenceNumber == sequenceNumber) return &record;
  }
  return nullptr;
}

platform::Result<std::int64_t> SimRestorePoints::BeginRestorePoint(const std::string& description,
                                                                   std::uint32_t type) {
  if (auto status = Available(); !status) return status.error();
  std::int64_t sequence = nextSequence_++;
  records_.push_back({sequence, description, type, RestorePointState::Open});
  return sequence;
}

Status SimRestorePoints::EndRestorePoint(std::int64_t sequenceNumber, std::uint32_t type) {
  if (auto status = Available(); !status) return status;
  RestorePointRecord* record = Find(sequenceNumber);
  if (record == nullptr || record->state != RestorePointState::Open) {
    return OsError::InvalidParameter;
  }
  record->state = type == platform::restore_point_type::CancelledOperation
                      ? RestorePointState::Cancelled
                      : RestorePointState::Ended;
  return Status::Ok();
}

Status SimRestorePoints::RemoveRestorePoint(std::int64_t sequenceNumber) {
  if (auto status = Available(); !status) return status;
  RestorePointRecord* record = Find(sequenceNumber);
  if (record == nullptr || record->state == RestorePointState::Removed) {
    return OsError::InvalidParameter;
  }
  record->state = RestorePointState::Removed;
  return Status::Ok();
}

}  // namespace zeb::sim
