#include "platform/win32/restore_points.h"

#include <algorithm>

#include "platform/win32/utf16.h"
// After the Windows headers are tidied by windows_api.h.
#include <srrestoreptapi.h>

namespace zeb::win32 {

using platform::OsError;
using platform::Result;
using platform::Status;

namespace {

using SetRestorePointFunction = BOOL(WINAPI*)(PRESTOREPOINTINFOW, PSTATEMGRSTATUS);
using RemoveRestorePointFunction = DWORD(WINAPI*)(DWORD);  // answers an error code

}  // namespace

Result<std::int64_t> RealRestorePoints::SetRestorePoint(std::uint32_t eventType,
                                                        std::uint32_t type,
                                                        std::int64_t sequenceNumber,
                                                        const std::string& description) {
  auto setRestorePoint = srclient_.Find<SetRestorePointFunction>("SRSetRestorePointW");
  if (setRestorePoint == nullptr) return OsError::CallNotImplemented;
  RESTOREPOINTINFOW point{};
  point.dwEventType = eventType;
  point.dwRestorePtType = type;
  point.llSequenceNumber = sequenceNumber;
  std::wstring text = ToUtf16(description);
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), MAX_DESC_W - 1),
              point.szDescription);
  STATEMGRSTATUS status{};
  if (!setRestorePoint(&point, &status)) {
    return static_cast<OsError>(status.nStatus != ERROR_SUCCESS ? status.nStatus
                                                                : ERROR_INVALID_FUNCTION);
  }
  return status.llSequenceNumber;
}

Result<std::int64_t> RealRestorePoints::BeginRestorePoint(const std::string& description,
                                                          std::uint32_t type) {
  return SetRestorePoint(BEGIN_SYSTEM_CHANGE, type, 0, description);
}

Status RealRestorePoints::EndRestorePoint(std::int64_t sequenceNumber, std::uint32_t type) {
  // A type of CANCELLED_OPERATION undoes the point instead of completing it.
  return SetRestorePoint(END_SYSTEM_CHANGE, type, sequenceNumber, "").status();
}

Status RealRestorePoints::RemoveRestorePoint(std::int64_t sequenceNumber) {
  auto removeRestorePoint = srclient_.Find<RemoveRestorePointFunction>("SRRemoveRestorePoint");
  if (removeRestorePoint == nullptr) return OsError::CallNotImplemented;
  DWORD code = removeRestorePoint(static_cast<DWORD>(sequenceNumber));
  return code == ERROR_SUCCESS ? Status::Ok() : Status(static_cast<OsError>(code));
}

}  // namespace zeb::win32
