#include "platform/win32/registry.h"

#include "platform/win32/os_error.h"
#include "platform/win32/registry_data.h"
#include "platform/win32/runtime_library.h"
#include "platform/win32/utf16.h"
#include "platform/win32/wow64.h"

namespace zeb::win32 {

using platform::OsError;
using platform::RegistryRoot;
using platform::Result;
using platform::Status;

namespace {

constexpr DWORD kLongestKeyName = 255;
constexpr DWORD kLongestValueName = 16383;

HKEY ToHkey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot:
      return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegistryRoot::LocalMachine:
      return HKEY_LOCAL_MACHINE;
    case RegistryRoot::Users:
      return HKEY_USERS;
    case RegistryRoot::CurrentConfig:
      return HKEY_CURRENT_CONFIG;
  }
  return HKEY_LOCAL_MACHINE;
}

OsError ToOsError(LONG code) { return static_cast<OsError>(static_cast<std::uint32_t>(code)); }

// An opened key, closed when it goes.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (handle_ != nullptr) ::RegCloseKey(handle_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  Status Open(RegistryRoot root, const std::string& subKey, std::uint32_t access) {
    return Check(::RegOpenKeyExW(ToHkey(root), ToUtf16(subKey).c_str(), 0,
                                 RegistryAccessAs32Bit(access), &handle_));
  }
  Status Create(RegistryRoot root, const std::string& subKey, std::uint32_t access) {
    return Check(::RegCreateKeyExW(ToHkey(root), ToUtf16(subKey).c_str(), 0, nullptr,
                                   REG_OPTION_NON_VOLATILE, RegistryAccessAs32Bit(access),
                                   nullptr, &handle_, nullptr));
  }
  HKEY get() const { return handle_; }

 private:
  Status Check(LONG code) {
    if (code == ERROR_SUCCESS) return Status::Ok();
    handle_ = nullptr;
    return ToOsError(code);
  }

  HKEY handle_ = nullptr;
};

}  // namespace

Status RealRegistry::OpenKey(RegistryRoot root, const std::string& subKey,
                             std::uint32_t access) {
  Key key;
  return key.Open(root, subKey, access);
}

Status RealRegistry::CreateKey(RegistryRoot root, const std::string& subKey,
                               std::uint32_t access) {
  Key key;
  return key.Create(root, subKey, access);
}

Result<platform::RegistryValue> RealRegistry::ReadValue(RegistryRoot root,
                                                        const std::string& subKey,
                                                        const std::string& name,
                                                        std::uint32_t access) {
  Key key;
  if (Status opened = key.Open(root, subKey, access); !opened) return opened.error();
  std::wstring wideName = ToUtf16(name);
  DWORD type = REG_NONE;
  DWORD size = 0;
  LONG code = ::RegQueryValueExW(key.get(), wideName.c_str(), nullptr, &type, nullptr, &size);
  std::string bytes;
  while (code == ERROR_SUCCESS || code == ERROR_MORE_DATA) {
    bytes.resize(size);
    code = ::RegQueryValueExW(key.get(), wideName.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(bytes.data()), &size);
    if (code == ERROR_SUCCESS) {
      bytes.resize(size);
      return DecodeRegistryData(type, bytes);
    }
  }
  return ToOsError(code);
}

Status RealRegistry::WriteValue(RegistryRoot root, const std::string& subKey,
                                const std::string& name, const platform::RegistryValue& value,
                                std::uint32_t access) {
  Key key;
  if (Status opened = key.Open(root, subKey, access); !opened) return opened;
  std::string bytes = EncodeRegistryData(value);
  LONG code = ::RegSetValueExW(key.get(), ToUtf16(name).c_str(), 0,
                               static_cast<DWORD>(value.type),
                               reinterpret_cast<const BYTE*>(bytes.data()),
                               static_cast<DWORD>(bytes.size()));
  return code == ERROR_SUCCESS ? Status::Ok() : Status(ToOsError(code));
}

Status RealRegistry::DeleteValue(RegistryRoot root, const std::string& subKey,
                                 const std::string& name, std::uint32_t access) {
  Key key;
  if (Status opened = key.Open(root, subKey, access); !opened) return opened;
  LONG code = ::RegDeleteValueW(key.get(), ToUtf16(name).c_str());
  return code == ERROR_SUCCESS ? Status::Ok() : Status(ToOsError(code));
}

Status RealRegistry::DeleteKey(RegistryRoot root, const std::string& subKey,
                               std::uint32_t access) {
  // Only RegDeleteKeyExW (XP x64, Vista and later) deletes in a chosen view;
  // Windows without it has one view only.
  using RegDeleteKeyExFunction = LONG(WINAPI*)(HKEY, LPCWSTR, REGSAM, DWORD);
  std::uint32_t view = RegistryAccessAs32Bit(access) & (KEY_WOW64_32KEY | KEY_WOW64_64KEY);
  auto deleteKeyEx = view != 0 ? FindImportedFunction<RegDeleteKeyExFunction>(
                                     L"advapi32.dll", "RegDeleteKeyExW")
                               : nullptr;
  std::wstring wideSubKey = ToUtf16(subKey);
  LONG code = deleteKeyEx != nullptr
                  ? deleteKeyEx(ToHkey(root), wideSubKey.c_str(), view, 0)
                  : ::RegDeleteKeyW(ToHkey(root), wideSubKey.c_str());
  return code == ERROR_SUCCESS ? Status::Ok() : Status(ToOsError(code));
}

Result<std::vector<std::string>> RealRegistry::ListSubKeys(RegistryRoot root,
                                                           const std::string& subKey,
                                                           std::uint32_t access) {
  Key key;
  if (Status opened = key.Open(root, subKey, access); !opened) return opened.error();
  std::vector<std::string> names;
  std::wstring buffer(kLongestKeyName + 1, L'\0');
  for (DWORD index = 0;; ++index) {
    DWORD length = static_cast<DWORD>(buffer.size());
    LONG code = ::RegEnumKeyExW(key.get(), index, buffer.data(), &length, nullptr, nullptr,
                                nullptr, nullptr);
    if (code == ERROR_NO_MORE_ITEMS) return names;
    if (code != ERROR_SUCCESS) return ToOsError(code);
    names.push_back(ToUtf8(std::wstring_view(buffer.data(), length)));
  }
}

Result<std::vector<std::string>> RealRegistry::ListValueNames(RegistryRoot root,
                                                              const std::string& subKey,
                                                              std::uint32_t access) {
  Key key;
  if (Status opened = key.Open(root, subKey, access); !opened) return opened.error();
  std::vector<std::string> names;
  std::wstring buffer(kLongestValueName + 1, L'\0');
  for (DWORD index = 0;; ++index) {
    DWORD length = static_cast<DWORD>(buffer.size());
    LONG code = ::RegEnumValueW(key.get(), index, buffer.data(), &length, nullptr, nullptr,
                                nullptr, nullptr);
    if (code == ERROR_NO_MORE_ITEMS) return names;
    if (code != ERROR_SUCCESS) return ToOsError(code);
    names.push_back(ToUtf8(std::wstring_view(buffer.data(), length)));
  }
}

}  // namespace zeb::win32
