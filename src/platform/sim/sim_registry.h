// The simulated registry: Windows' rules over the RegistryStore.
//
// - HKEY_CLASSES_ROOT is HKLM\SOFTWARE\Classes.
// - On 64-bit Windows a mask without KEY_WOW64_64KEY (0x100) is the 32-bit
//   program's view: HKLM\SOFTWARE\X is HKLM\SOFTWARE\Wow6432Node\X, except
//   SOFTWARE\Classes, which both views share.
// - Names are compared without regard to case and keep their case.
// - On Windows NT the mask must carry the right for the operation
//   (KEY_QUERY_VALUE to read, KEY_SET_VALUE to write or delete a value,
//   KEY_ENUMERATE_SUB_KEYS to list keys), a key with sub-keys cannot be
//   deleted (AccessDenied), and a user who is not an administrator may not
//   change HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT or HKEY_USERS. Windows 95,
//   98 and ME check nothing and delete a key with its whole tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"
#include "platform/sim/registry_store.h"

namespace zeb::sim {

class Computer;

class SimRegistry final : public platform::Registry {
 public:
  explicit SimRegistry(Computer& computer);

  platform::Status OpenKey(platform::RegistryRoot root, const std::string& subKey,
                           std::uint32_t access) override;
  platform::Status CreateKey(platform::RegistryRoot root, const std::string& subKey,
                             std::uint32_t access) override;
  platform::Result<platform::RegistryValue> ReadValue(platform::RegistryRoot root,
                                                      const std::string& subKey,
                                                      const std::string& name,
                                                      std::uint32_t access) override;
  platform::Status WriteValue(platform::RegistryRoot root, const std::string& subKey,
                              const std::string& name, const platform::RegistryValue& value,
                              std::uint32_t access) override;
  platform::Status DeleteValue(platform::RegistryRoot root, const std::string& subKey,
                               const std::string& name, std::uint32_t access) override;
  platform::Status DeleteKey(platform::RegistryRoot root, const std::string& subKey,
                             std::uint32_t access) override;
  platform::Result<std::vector<std::string>> ListSubKeys(platform::RegistryRoot root,
                                                         const std::string& subKey,
                                                         std::uint32_t access) override;
  platform::Result<std::vector<std::string>> ListValueNames(platform::RegistryRoot root,
                                                            const std::string& subKey,
                                                            std::uint32_t access) override;

  RegistryStore& store() { return store_; }
  const RegistryStore& store() const { return store_; }
  // The real key a program names with this root, sub-key and mask.
  RegistryPath RealKey(platform::RegistryRoot root, const std::string& subKey,
                       std::uint32_t access) const;
  // A real path of a control (no view mapping; HKCR is still HKLM\SOFTWARE\Classes).
  static RegistryPath RealPath(platform::RegistryRoot root, const std::string& key);
  void Deny(RegistryPath path) { denied_.push_back(std::move(path)); }

 private:
  bool IsNt() const;
  bool IsDenied(const RegistryPath& path) const;
  // The mask lacks the right an operation needs (NT only).
  bool Lacks(std::uint32_t access, std::uint32_t right) const;
  // A change the user may not make under this root.
  bool MayNotChange(const RegistryPath& path) const;
  // Counts a change of the key (or of its value) against the computer's
  // change faults.
  platform::Status Counted(std::string_view kind, const RegistryPath& path,
                           std::string_view value = {}) const;
  // The key, or the error opening it gives.
  platform::Result<RegistryKey*> Open(const RegistryPath& path) const;

  Computer& computer_;
  RegistryStore store_;
  std::vector<RegistryPath> denied_;
};

}  // namespace zeb::sim
