// System Restore through srclient.dll (Windows ME, XP and later).
#pragma once

#include "platform/restore_points.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealRestorePoints final : public platform::RestorePoints {
 public:
  platform::Result<std::int64_t> BeginRestorePoint(const std::string& description,
                                                   std::uint32_t type) override;
  platform::Status EndRestorePoint(std::int64_t sequenceNumber, std::uint32_t type) override;
  platform::Status RemoveRestorePoint(std::int64_t sequenceNumber) override;

 private:
  platform::Result<std::int64_t> SetRestorePoint(std::uint32_t eventType, std::uint32_t type,
                                                 std::int64_t sequenceNumber,
                                                 const std::string& description);

  RuntimeLibrary srclient_{L"srclient.dll"};
};

}  // namespace zeb::win32
