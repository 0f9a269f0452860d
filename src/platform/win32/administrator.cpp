#include "platform/win32/administrator.h"

#include <vector>

#include "platform/win32/os_error.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

using platform::Result;

namespace {

// The Administrators SID, freed when it goes.
class AdministratorsSid {
 public:
  AdministratorsSid() {
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    if (!::AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                    DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &sid_)) {
      sid_ = nullptr;
    }
  }
  ~AdministratorsSid() {
    if (sid_ != nullptr) ::FreeSid(sid_);
  }
  AdministratorsSid(const AdministratorsSid&) = delete;
  AdministratorsSid& operator=(const AdministratorsSid&) = delete;

  PSID get() const { return sid_; }

 private:
  PSID sid_ = nullptr;
};

Result<bool> TokenGroupsHold(PSID sid) {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return LastOsError();
  DWORD size = 0;
  ::GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
  std::vector<std::uint8_t> buffer(size);
  bool read = size != 0 && ::GetTokenInformation(token, TokenGroups, buffer.data(), size, &size);
  platform::OsError error = read ? platform::OsError::None : LastOsError();
  ::CloseHandle(token);
  if (!read) return error;

  const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
  for (DWORD i = 0; i < groups->GroupCount; ++i) {
    const SID_AND_ATTRIBUTES& group = groups->Groups[i];
    if ((group.Attributes & SE_GROUP_ENABLED) != 0 && ::EqualSid(group.Sid, sid)) return true;
  }
  return false;
}

}  // namespace

Result<bool> TokenIsAdministrator() {
  AdministratorsSid administrators;
  if (administrators.get() == nullptr) return LastOsError();

  using CheckTokenMembershipFunction = BOOL(WINAPI*)(HANDLE, PSID, PBOOL);
  auto check = FindImportedFunction<CheckTokenMembershipFunction>(L"advapi32.dll",
                                                                  "CheckTokenMembership");
  if (check == nullptr) return TokenGroupsHold(administrators.get());
  BOOL member = FALSE;
  if (!check(nullptr, administrators.get(), &member)) return LastOsError();
  return member != FALSE;
}

}  // namespace zeb::win32
