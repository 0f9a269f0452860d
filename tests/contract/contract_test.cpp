#include "contract_test.h"

#include <algorithm>

namespace zeb::platform {

void PrintTo(const ShellLink& link, std::ostream* out) {
  *out << "{target \"" << link.target << "\", arguments \"" << link.arguments << "\", folder \""
       << link.workingFolder << "\", description \"" << link.description << "\", icon \""
       << link.iconPath << "\"," << link.iconIndex << ", show " << link.showCommand << ", hotkey "
       << link.hotkey << "}";
}

void PrintTo(const RegistryValue& value, std::ostream* out) {
  *out << "{type " << static_cast<std::uint32_t>(value.type) << ", data "
       << ::testing::PrintToString(value.data) << ", number " << value.number << "}";
}

void PrintTo(OsError error, std::ostream* out) { *out << "error " << ToNumber(error); }

void PrintTo(FileTime time, std::ostream* out) { *out << time.ticks; }

}  // namespace zeb::platform

namespace zeb::contract {

namespace access = platform::registry_access;
using platform::RegistryRoot;

std::string Join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path + std::string(name);
}

namespace {

// A name of this test and process, so that runs side by side never meet.
std::string ScratchName(platform::Machine& machine) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("ZebContract-") + (test != nullptr ? test->name() : "scratch") +
                     "-" + std::to_string(machine.processes().CurrentProcessId());
  std::replace(name.begin(), name.end(), '/', '-');  // a parameterised test's name
  return name;
}

void DeleteScratchKeys(platform::Registry& registry, const std::string& key) {
  for (RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
    for (std::uint32_t view : {0u, access::View64}) DeleteKeyTree(registry, root, key, view);
  }
}

}  // namespace

ContractTest::ContractTest()
    : backend(MakeBackend()),
      machine(backend->machine()),
      files(machine.files()),
      registry(machine.registry()),
      scratchName(ScratchName(machine)) {
  auto temp = files.TempFolder();
  EXPECT_TRUE(temp.ok());
  scratch = Join(temp.value(), scratchName);
  RemoveTree(files, scratch);
  EXPECT_TRUE(files.CreateFolder(scratch).ok()) << scratch;
  scratchKey = "Software\\" + scratchName;
  DeleteScratchKeys(registry, scratchKey);
}

ContractTest::~ContractTest() {
  RemoveTree(files, scratch);
  DeleteScratchKeys(registry, scratchKey);
}

bool ContractTest::LikeWindows(WineDifference) const { return !backend->onWine(); }

void DeleteKeyTree(platform::Registry& registry, RegistryRoot root, const std::string& key,
                   std::uint32_t view) {
  if (auto children = registry.ListSubKeys(root, key, access::Read | view)) {
    for (const std::string& child : *children) {
      DeleteKeyTree(registry, root, key + "\\" + child, view);
    }
  }
  static_cast<void>(registry.DeleteKey(root, key, access::Write | view));
}

}  // namespace zeb::contract
