// The registry, with the 32-bit and 64-bit views of 64-bit Windows.
//
// Keys are named by a predefined root and a sub-key path ("SOFTWARE\Foo").
// Every operation takes the access mask the key is opened with, as the system
// chooses it (0x20019 to read, 0x3F to write, plus 0x100 for the 64-bit
// view). A mask without a view bit means the view a 32-bit program sees: on
// 64-bit Windows, HKEY_LOCAL_MACHINE\SOFTWARE is then redirected to
// SOFTWARE\Wow6432Node.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace zeb::platform {

// The predefined keys, with Windows' handle values.
enum class RegistryRoot : std::uint32_t {
  ClassesRoot = 0x80000000,
  CurrentUser = 0x80000001,
  LocalMachine = 0x80000002,
  Users = 0x80000003,
  CurrentConfig = 0x80000005,
};

// Access rights and view bits, Windows' own values.
namespace registry_access {
inline constexpr std::uint32_t QueryValue = 0x1;
inline constexpr std::uint32_t SetValue = 0x2;
inline constexpr std::uint32_t CreateSubKey = 0x4;
inline constexpr std::uint32_t EnumerateSubKeys = 0x8;
inline constexpr std::uint32_t Notify = 0x10;
inline constexpr std::uint32_t CreateLink = 0x20;
inline constexpr std::uint32_t View64 = 0x100;  // KEY_WOW64_64KEY
inline constexpr std::uint32_t View32 = 0x200;  // KEY_WOW64_32KEY
inline constexpr std::uint32_t Read = 0x20019;  // KEY_READ
inline constexpr std::uint32_t Write = 0x3F;    // the system's write mask
inline constexpr std::uint32_t Delete = 0x10000;
}  // namespace registry_access

enum class RegistryValueType : std::uint32_t {
  None = 0,
  String = 1,
  ExpandString = 2,
  Binary = 3,
  DWord = 4,
  MultiString = 7,
  QWord = 11,
};

// A value. String kinds carry UTF-8 text in `data` (a MultiString holds its
// strings each followed by a NUL); DWord and QWord carry the number in
// `number`; Binary and every other kind carry raw bytes in `data`.
struct RegistryValue {
  RegistryValueType type = RegistryValueType::None;
  std::string data;
  std::uint64_t number = 0;

  static RegistryValue String(std::string text) {
    return {RegistryValueType::String, std::move(text), 0};
  }
  static RegistryValue ExpandString(std::string text) {
    return {RegistryValueType::ExpandString, std::move(text), 0};
  }
  static RegistryValue DWord(std::uint32_t n) { return {RegistryValueType::DWord, {}, n}; }
  static RegistryValue QWord(std::uint64_t n) { return {RegistryValueType::QWord, {}, n}; }
  static RegistryValue Binary(std::string bytes) {
    return {RegistryValueType::Binary, std::move(bytes), 0};
  }
  friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

class Registry {
 public:
  virtual ~Registry() = default;

  // Success when the key can be opened with the access asked for.
  virtual Status OpenKey(RegistryRoot root, const std::string& subKey, std::uint32_t access) = 0;
  // Creates the key and every missing key above it (RegCreateKeyEx).
  virtual Status CreateKey(RegistryRoot root, const std::string& subKey, std::uint32_t access) = 0;
  // The value; an empty name is the key's default value.
  virtual Result<RegistryValue> ReadValue(RegistryRoot root, const std::string& subKey,
                                          const std::string& name, std::uint32_t access) = 0;
  // Writes into an existing key; FileNotFound when the key is missing.
  virtual Status WriteValue(RegistryRoot root, const std::string& subKey, const std::string& name,
                            const RegistryValue& value, std::uint32_t access) = 0;
  virtual Status DeleteValue(RegistryRoot root, const std::string& subKey,
                             const std::string& name, std::uint32_t access) = 0;
  // Deletes a key. On NT a key with sub-keys is refused (AccessDenied); on
  // Windows 95, 98 and ME the whole tree goes, as RegDeleteKey does there.
  virtual Status DeleteKey(RegistryRoot root, const std::string& subKey, std::uint32_t access) = 0;
  virtual Result<std::vector<std::string>> ListSubKeys(RegistryRoot root,
                                                       const std::string& subKey,
                                                       std::uint32_t access) = 0;
  virtual Result<std::vector<std::string>> ListValueNames(RegistryRoot root,
                                                          const std::string& subKey,
                                                          std::uint32_t access) = 0;
};

}  // namespace zeb::platform
