#include "platform/sim/sim_registry.h"

#include <algorithm>

#include "platform/sim/computer.h"

namespace zeb::sim {

using platform::OsError;
using platform::RegistryRoot;
using platform::Result;
using platform::Status;
namespace access_bits = platform::registry_access;

namespace {

constexpr std::uint32_t kChangeRights = access_bits::SetValue | access_bits::CreateSubKey |
                                        access_bits::CreateLink | access_bits::Delete |
                                        0x40000 /* WRITE_DAC */ | 0x80000 /* WRITE_OWNER */;

bool StartsWith(const RegistryPath& path, const RegistryPath& key) {
  if (path.root != key.root || path.names.size() < key.names.size()) return false;
  for (std::size_t i = 0; i < key.names.size(); ++i) {
    if (!SameName(path.names[i], key.names[i])) return false;
  }
  return true;
}

bool IsSoftwareWow(const RegistryPath& path) {
  return path.root == RegistryRoot::LocalMachine && path.names.size() == 2 &&
         SameName(path.names[0], "SOFTWARE") && SameName(path.names[1], "Wow6432Node");
}

}  // namespace

SimRegistry::SimRegistry(Computer& computer) : computer_(computer) {}

bool SimRegistry::IsNt() const { return sim::IsNt(computer_.profile()); }

RegistryPath SimRegistry::RealPath(RegistryRoot root, const std::string& key) {
  RegistryPath path{root, SplitKeyPath(key)};
  if (root == RegistryRoot::ClassesRoot) {
    path.root = RegistryRoot::LocalMachine;
    path.names.insert(path.names.begin(), {"SOFTWARE", "Classes"});
  }
  return path;
}

RegistryPath SimRegistry::RealKey(RegistryRoot root, const std::string& subKey,
                                  std::uint32_t access) const {
  bool classes = root == RegistryRoot::ClassesRoot;
  RegistryPath path = RealPath(root, subKey);
  bool view32 = computer_.profile().is64Bit && (access & access_bits::View64) == 0;
  if (!classes && view32 && path.root == RegistryRoot::LocalMachine && !path.names.empty() &&
      SameName(path.names[0], "SOFTWARE")) {
    bool shared = path.names.size() > 1 &&
                  (SameName(path.names[1], "Classes") || SameName(path.names[1], "Wow6432Node"));
    if (!shared) path.names.insert(path.names.begin() + 1, "Wow6432Node");
  }
  return path;
}

Status SimRegistry::Counted(std::string_view kind, const RegistryPath& path,
                            std::string_view value) const {
  std::string target = path.Text();
  if (!value.empty()) target += " [" + std::string(value) + "]";
  return computer_.changeFaults().Count(kind, target);
}

bool SimRegistry::IsDenied(const RegistryPath& path) const {
  for (const RegistryPath& key : denied_) {
    if (StartsWith(path, key)) return true;
  }
  return false;
}

bool SimRegistry::Lacks(std::uint32_t access, std::uint32_t right) const {
  return IsNt() && (access & right) == 0;
}

bool SimRegistry::MayNotChange(const RegistryPath& path) const {
  if (!IsNt() || computer_.profile().isAdministrator) return false;
  return path.root == RegistryRoot::LocalMachine || path.root == RegistryRoot::Users;
}

Result<RegistryKey*> SimRegistry::Open(const RegistryPath& path) const {
  RegistryKey* key = store_.Find(path);
  if (key == nullptr) return OsError::FileNotFound;
  if (IsDenied(path)) return OsError::AccessDenied;
  return key;
}

Status SimRegistry::OpenKey(RegistryRoot root, const std::string& subKey, std::uint32_t access) {
  RegistryPath path = RealKey(root, subKey, access);
  auto key = Open(path);
  if (!key) return key.error();
  if ((access & kChangeRights) != 0 && MayNotChange(path)) return OsError::AccessDenied;
  return Status::Ok();
}

Status SimRegistry::CreateKey(RegistryRoot root, const std::string& subKey, std::uint32_t access) {
  RegistryPath path = RealKey(root, subKey, access);
  if (auto due = Counted("registry key creation", path); !due) return due;
  if (path.names.empty()) return OpenKey(root, subKey, access);  // the root itself
  if (IsDenied(path)) return OsError::AccessDenied;
  if (MayNotChange(path)) return OsError::AccessDenied;
  store_.Create(path);
  return Status::Ok();
}

Result<platform::RegistryValue> SimRegistry::ReadValue(RegistryRoot root, const std::string& subKey,
                                                       const std::string& name,
                                                       std::uint32_t access) {
  auto key = Open(RealKey(root, subKey, access));
  if (!key) return key.error();
  if (Lacks(access, access_bits::QueryValue)) return OsError::AccessDenied;
  const platform::RegistryValue* value = (*key)->FindValue(name);
  if (value == nullptr) return OsError::FileNotFound;
  return *value;
}

Status SimRegistry::WriteValue(RegistryRoot root, const std::string& subKey,
                               const std::string& name, const platform::RegistryValue& value,
                               std::uint32_t access) {
  RegistryPath path = RealKey(root, subKey, access);
  if (auto due = Counted("registry value write", path, name); !due) return due;
  auto key = Open(path);
  if (!key) return key.error();
  if (MayNotChange(path) || Lacks(access, access_bits::SetValue)) return OsError::AccessDenied;
  platform::RegistryValue stored = value;
  if (stored.type == platform::RegistryValueType::DWord) stored.number &= 0xFFFFFFFFu;
  (*key)->SetValue(name, std::move(stored));
  return Status::Ok();
}

Status SimRegistry::DeleteValue(RegistryRoot root, const std::string& subKey,
                                const std::string& name, std::uint32_t access) {
  RegistryPath path = RealKey(root, subKey, access);
  if (auto due = Counted("registry value deletion", path, name); !due) return due;
  auto key = Open(path);
  if (!key) return key.error();
  if (MayNotChange(path) || Lacks(access, access_bits::SetValue)) return OsError::AccessDenied;
  if (!(*key)->RemoveValue(name)) return OsError::FileNotFound;
  return Status::Ok();
}

Status SimRegistry::DeleteKey(RegistryRoot root, const std::string& subKey, std::uint32_t access) {
  RegistryPath path = RealKey(root, subKey, access);
  if (auto due = Counted("registry key deletion", path); !due) return due;
  if (path.names.empty() || IsSoftwareWow(path)) return OsError::AccessDenied;
  auto key = Open(path);
  if (!key) return key.error();
  if (MayNotChange(path)) return OsError::AccessDenied;
  if (IsNt() && !(*key)->subKeys.empty()) return OsError::AccessDenied;
  store_.Remove(path);
  return Status::Ok();
}

Result<std::vector<std::string>> SimRegistry::ListSubKeys(RegistryRoot root,
                                                          const std::string& subKey,
                                                          std::uint32_t access) {
  RegistryPath path = RealKey(root, subKey, access);
  auto key = Open(path);
  if (!key) return key.error();
  if (Lacks(access, access_bits::EnumerateSubKeys)) return OsError::AccessDenied;
  std::vector<std::string> names;
  for (const auto& [name, sub] : (*key)->subKeys) names.push_back(sub->name);
  // The 32-bit view of SOFTWARE also shows the shared Classes key.
  if (IsSoftwareWow(path) && !(*key)->FindSubKey("Classes")) {
    auto shared = store_.Find({RegistryRoot::LocalMachine, {"SOFTWARE", "Classes"}});
    if (shared != nullptr) {
      names.push_back(shared->name);
      std::sort(names.begin(), names.end(), NameLess());
    }
  }
  return names;
}

Result<std::vector<std::string>> SimRegistry::ListValueNames(RegistryRoot root,
                                                             const std::string& subKey,
                                                             std::uint32_t access) {
  auto key = Open(RealKey(root, subKey, access));
  if (!key) return key.error();
  if (Lacks(access, access_bits::QueryValue)) return OsError::AccessDenied;
  std::vector<std::string> names;
  for (const auto& [name, value] : (*key)->values) names.push_back(name);
  return names;
}

}  // namespace zeb::sim
