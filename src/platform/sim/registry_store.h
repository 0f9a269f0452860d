// The simulated computer's registry as data: one tree of keys per real root
// (HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_USERS, HKEY_CURRENT_CONFIG).
// HKEY_CLASSES_ROOT and the 32-bit view are mappings onto these trees, made
// by SimRegistry; this is only the store.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/registry.h"
#include "platform/sim/case_folding.h"

namespace zeb::sim {

struct RegistryKey {
  std::string name;  // as first written
  // Values in the order they were first set (the order Windows lists them).
  std::vector<std::pair<std::string, platform::RegistryValue>> values;
  std::map<std::string, std::unique_ptr<RegistryKey>, NameLess> subKeys;

  const platform::RegistryValue* FindValue(std::string_view valueName) const;
  void SetValue(const std::string& valueName, platform::RegistryValue value);
  bool RemoveValue(std::string_view valueName);
  RegistryKey* FindSubKey(std::string_view keyName) const;
};

// A key path below a real root, split into names.
struct RegistryPath {
  platform::RegistryRoot root = platform::RegistryRoot::LocalMachine;
  std::vector<std::string> names;

  // "HKEY_LOCAL_MACHINE\SOFTWARE\..."
  std::string Text() const;
};

// Names of a sub-key text ("SOFTWARE\Foo\"), empty names dropped.
std::vector<std::string> SplitKeyPath(std::string_view subKey);
std::string RootName(platform::RegistryRoot root);

class RegistryStore {
 public:
  RegistryStore();

  RegistryKey* Find(const RegistryPath& path) const;
  // Creates the key and every missing key above it.
  RegistryKey& Create(const RegistryPath& path);
  // Removes the key with its whole tree; false when it does not exist.
  bool Remove(const RegistryPath& path);

  // The real roots, in the order an export lists them.
  static const std::vector<platform::RegistryRoot>& Roots();
  const RegistryKey& RootKey(platform::RegistryRoot root) const;

 private:
  RegistryKey& RootKeyOf(platform::RegistryRoot root) const;
  std::map<platform::RegistryRoot, std::unique_ptr<RegistryKey>> roots_;
};

// The whole registry as a .reg text ("Windows Registry Editor Version
// 5.00"), every key in order, values as regedit writes them.
std::string ExportRegistryText(const RegistryStore& store);

}  // namespace zeb::sim
