#include "engine/registry_primitives.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text_rules.h"

namespace zeb {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;
using platform::RegistryValueType;

struct RootName {
  std::string_view name;
  RegistryRoot root;
};

constexpr std::array<RootName, 4> kRootNames = {{
    {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
    {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
    {"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
    {"HKEY_USERS", RegistryRoot::Users},
}};

std::string JoinKeyPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "\\" + name;
}

}  // namespace

RegistryLocation SplitRegistryRoot(Run& run, const std::string& key) {
  RegistryLocation location;
  location.written = key;
  location.rootName = "HKEY_LOCAL_MACHINE";
  std::string rest = text::TrimBlanks(key);
  for (const RootName& root : kRootNames) {
    std::size_t at = text::UpperCase(rest).find(root.name);
    if (at == std::string::npos) continue;
    location.root = root.root;
    location.rootName = std::string(root.name);
    std::size_t after = at + root.name.size() + 1;  // the name and its separator
    rest = after < rest.size() ? rest.substr(after) : std::string();
    if (root.root == RegistryRoot::ClassesRoot)
      run.state.settings.miscellaneous.ForceShellUpdate = true;
  }
  location.path = rest;
  return location;
}

bool KeyExists(Run& run, RegistryRoot root, const std::string& path) {
  return run.machine.registry().OpenKey(root, path, run.state.RegistryReadAccess).ok();
}

RegistryReading ReadRegistryValue(Run& run, RegistryRoot root, const std::string& path,
                                  const std::string& name) {
  auto value = run.machine.registry().ReadValue(root, path, name, run.state.RegistryReadAccess);
  if (!value) return {static_cast<std::int32_t>(platform::ToNumber(value.error())), {}};
  switch (value->type) {
    case RegistryValueType::String:
    case RegistryValueType::ExpandString: {
      // Stored without its terminating NUL and without expanding.
      std::string data = value->data;
      if (std::size_t nul = data.find('\0'); nul != std::string::npos) data.resize(nul);
      return {0, std::move(data)};
    }
    case RegistryValueType::DWord:
      return {0, static_cast<std::uint32_t>(value->number)};
    default:
      return {-1, {}};
  }
}

platform::Status CreateRegistryKey(Run& run, RegistryRoot root, const std::string& path) {
  return run.machine.registry().CreateKey(root, path, run.state.RegistryWriteAccess);
}

platform::Status WriteRegistryValue(Run& run, RegistryRoot root, const std::string& path,
                                    const std::string& name, const RegistryData& data) {
  RegistryValue value;
  if (const auto* number = std::get_if<std::uint32_t>(&data)) {
    value = RegistryValue::DWord(*number);
  } else {
    const std::string& textData = std::get<std::string>(data);
    bool expandable = std::count(textData.begin(), textData.end(), '%') >= 2;
    value = expandable ? RegistryValue::ExpandString(textData) : RegistryValue::String(textData);
  }
  return run.machine.registry().WriteValue(root, path, name, value, run.state.RegistryWriteAccess);
}

platform::Status DeleteRegistryValue(Run& run, RegistryRoot root, const std::string& path,
                                     const std::string& name) {
  return run.machine.registry().DeleteValue(root, path, name, run.state.RegistryWriteAccess);
}

platform::Status DeleteRegistryKey(Run& run, RegistryRoot root, const std::string& parentPath,
                                   const std::string& subKeyName) {
  platform::Registry& registry = run.machine.registry();
  std::uint32_t access = run.state.RegistryWriteAccess;
  if (platform::Status opened = registry.OpenKey(root, parentPath, access); !opened) return opened;
  // The view bit of the access mask names the view the key is deleted in.
  return registry.DeleteKey(root, JoinKeyPath(parentPath, subKeyName), access);
}

std::string RegistryDataText(const RegistryData& data) {
  if (const auto* number = std::get_if<std::uint32_t>(&data)) return std::to_string(*number);
  return std::get<std::string>(data);
}

}  // namespace zeb
