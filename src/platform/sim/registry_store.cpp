#include "platform/sim/registry_store.h"

#include <stdexcept>

namespace zeb::sim {

using platform::RegistryRoot;

const platform::RegistryValue* RegistryKey::FindValue(std::string_view valueName) const {
  for (const auto& [valueKey, value] : values) {
    if (SameName(valueKey, valueName)) return &value;
  }
  return nullptr;
}

void RegistryKey::SetValue(const std::string& valueName, platform::RegistryValue value) {
  for (auto& [valueKey, existing] : values) {
    if (SameName(valueKey, valueName)) {
      existing = std::move(value);
      return;
    }
  }
  values.emplace_back(valueName, std::move(value));
}

bool RegistryKey::RemoveValue(std::string_view valueName) {
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (SameName(it->first, valueName)) {
      values.erase(it);
      return true;
    }
  }
  return false;
}

RegistryKey* RegistryKey::FindSubKey(std::string_view keyName) const {
  auto it = subKeys.find(keyName);
  return it == subKeys.end() ? nullptr : it->second.get();
}

std::string RootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot:
      return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser:
      return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
      return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users:
      return "HKEY_USERS";
    case RegistryRoot::CurrentConfig:
      return "HKEY_CURRENT_CONFIG";
  }
  return "HKEY_UNKNOWN";
}

std::string RegistryPath::Text() const {
  std::string text = RootName(root);
  for (const std::string& name : names) text += "\\" + name;
  return text;
}

std::vector<std::string> SplitKeyPath(std::string_view subKey) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= subKey.size()) {
    std::size_t end = subKey.find('\\', start);
    if (end == std::string_view::npos) end = subKey.size();
    if (end > start) names.emplace_back(subKey.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

RegistryStore::RegistryStore() {
  for (RegistryRoot root : Roots()) {
    auto key = std::make_unique<RegistryKey>();
    key->name = RootName(root);
    roots_[root] = std::move(key);
  }
}

const std::vector<RegistryRoot>& RegistryStore::Roots() {
  static const std::vector<RegistryRoot> kRoots = {RegistryRoot::LocalMachine,
                                                   RegistryRoot::CurrentUser, RegistryRoot::Users,
                                                   RegistryRoot::CurrentConfig};
  return kRoots;
}

RegistryKey& RegistryStore::RootKeyOf(RegistryRoot root) const {
  auto it = roots_.find(root);
  if (it == roots_.end()) throw std::invalid_argument("not a real registry root");
  return *it->second;
}

const RegistryKey& RegistryStore::RootKey(RegistryRoot root) const { return RootKeyOf(root); }

RegistryKey* RegistryStore::Find(const RegistryPath& path) const {
  RegistryKey* key = &RootKeyOf(path.root);
  for (const std::string& name : path.names) {
    key = key->FindSubKey(name);
    if (key == nullptr) return nullptr;
  }
  return key;
}

RegistryKey& RegistryStore::Create(const RegistryPath& path) {
  RegistryKey* key = &RootKeyOf(path.root);
  for (const std::string& name : path.names) {
    RegistryKey* sub = key->FindSubKey(name);
    if (sub == nullptr) {
      auto created = std::make_unique<RegistryKey>();
      created->name = name;
      sub = created.get();
      key->subKeys[name] = std::move(created);
    }
    key = sub;
  }
  return *key;
}

bool RegistryStore::Remove(const RegistryPath& path) {
  if (path.names.empty()) return false;
  RegistryPath parentPath{path.root, {path.names.begin(), path.names.end() - 1}};
  RegistryKey* parent = Find(parentPath);
  if (parent == nullptr) return false;
  return parent->subKeys.erase(path.names.back()) > 0;
}

}  // namespace zeb::sim
