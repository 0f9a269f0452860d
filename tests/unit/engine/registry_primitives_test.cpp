// Where a statement's key lies, and reading values into LastRegistryValue.
#include "engine/registry_primitives.h"

#include <gtest/gtest.h>

#include "registry_fixture.h"

namespace zeb::testing {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

class RegistryPrimitives : public ::testing::Test, public RegistryFixture {};

TEST_F(RegistryPrimitives, SplitRegistryRootFindsTheRootNamesAnywhereInAnyCase) {
  struct Case {
    const char* key;
    RegistryRoot root;
    const char* path;
    const char* rootName;
  };
  const Case cases[] = {
      {"HKEY_LOCAL_MACHINE\\Software\\Co", RegistryRoot::LocalMachine, "Software\\Co", "HKEY_LOCAL_MACHINE"},
      {"  hkey_current_user\\Software\\Co  ", RegistryRoot::CurrentUser, "Software\\Co", "HKEY_CURRENT_USER"},
      {"HKEY_CLASSES_ROOT\\.abc", RegistryRoot::ClassesRoot, ".abc", "HKEY_CLASSES_ROOT"},
      {"HKEY_USERS\\.DEFAULT\\Co", RegistryRoot::Users, ".DEFAULT\\Co", "HKEY_USERS"},
      {"Software\\Co", RegistryRoot::LocalMachine, "Software\\Co", "HKEY_LOCAL_MACHINE"},
      {"HKLM\\Software\\Co", RegistryRoot::LocalMachine, "HKLM\\Software\\Co", "HKEY_LOCAL_MACHINE"},
      {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser, "", "HKEY_CURRENT_USER"},
      // Each name found shortens the text the next test looks at.
      {"HKEY_LOCAL_MACHINE\\HKEY_USERS\\x", RegistryRoot::Users, "x", "HKEY_USERS"},
  };
  for (const Case& c : cases) {
    run.state.settings.miscellaneous.ForceShellUpdate = false;
    RegistryLocation location = SplitRegistryRoot(run, c.key);
    EXPECT_EQ(location.root, c.root) << c.key;
    EXPECT_EQ(location.path, c.path) << c.key;
    EXPECT_EQ(location.rootName, c.rootName) << c.key;
    EXPECT_EQ(location.written, c.key);
    EXPECT_EQ(run.state.settings.miscellaneous.ForceShellUpdate,
              c.root == RegistryRoot::ClassesRoot)
        << c.key;
  }
}

TEST_F(RegistryPrimitives, ReadRegistryValueKeepsTextsAndNumbersAndRefusesOtherKinds) {
  Prepare("");
  computer.SetRegistryValue(RegistryRoot::CurrentUser, "Software\\Co", "Text", RegistryValue::String("plain"));
  computer.SetRegistryValue(RegistryRoot::CurrentUser, "Software\\Co", "Path",
                            RegistryValue::ExpandString("%SystemRoot%\\x"));
  computer.SetRegistryValue(RegistryRoot::CurrentUser, "Software\\Co", "Count", RegistryValue::DWord(0xFFFFFFFF));
  computer.SetRegistryValue(RegistryRoot::CurrentUser, "Software\\Co", "Bytes", RegistryValue::Binary("ab"));
  auto read = [&](const char* name) {
    return ReadRegistryValue(run, RegistryRoot::CurrentUser, "Software\\Co", name);
  };
  struct Case {
    const char* name;
    std::int32_t code;
    RegistryData value;
  };
  const Case cases[] = {
      {"Text", 0, std::string("plain")},
      {"Path", 0, std::string("%SystemRoot%\\x")},  // not expanded
      {"Count", 0, std::uint32_t{0xFFFFFFFF}},
      {"Bytes", -1, std::string()},
      {"Missing", 2, std::string()},  // the system's "file not found"
  };
  for (const Case& c : cases) {
    RegistryReading reading = read(c.name);
    EXPECT_EQ(reading.code, c.code) << c.name;
    EXPECT_EQ(reading.value, c.value) << c.name;
  }
  EXPECT_EQ(ReadRegistryValue(run, RegistryRoot::CurrentUser, "Software\\Nothing", "Text").code, 2);
}

}  // namespace
}  // namespace zeb::testing
