// The registry of the Wine computer: the 32-bit view by default, the 64-bit
// view with 0x100, and values of every kind kept exactly.
#include "platform/win32/registry.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;
using platform::RegistryRoot;
using platform::RegistryValue;
namespace access = platform::registry_access;

constexpr RegistryRoot kMachine = RegistryRoot::LocalMachine;
const std::string kKey = "SOFTWARE\\ZebPlatformTest";
const std::string kKeyIn32BitView = "SOFTWARE\\Wow6432Node\\ZebPlatformTest";

class RegistryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (std::uint32_t view : {0u, access::View64}) {
      DeleteTree(kMachine, kKey, view);
      DeleteTree(RegistryRoot::CurrentUser, kKey, view);
    }
  }

  void DeleteTree(RegistryRoot root, const std::string& key, std::uint32_t view) {
    if (auto children = registry.ListSubKeys(root, key, access::Read | view)) {
      for (const std::string& child : *children) DeleteTree(root, key + "\\" + child, view);
    }
    static_cast<void>(registry.DeleteKey(root, key, access::Write | view));
  }

  RealRegistry registry;
};

TEST_F(RegistryTest, DefaultViewIsThe32BitView) {
  if (!test_support::Is64BitWindows()) GTEST_SKIP() << "32-bit Windows has one view";
  ASSERT_TRUE(registry.CreateKey(kMachine, kKey, access::Write).ok());
  ASSERT_TRUE(registry.WriteValue(kMachine, kKey, "Marker", RegistryValue::String("32-bit"),
                                  access::Write).ok());

  auto seen = registry.ReadValue(kMachine, kKeyIn32BitView, "Marker", access::Read | access::View64);
  ASSERT_TRUE(seen.ok()) << ToNumber(seen.error());
  EXPECT_EQ(seen->data, "32-bit");
  EXPECT_EQ(registry.OpenKey(kMachine, kKey, access::Read | access::View64).error(),
            OsError::FileNotFound);
  // The explicit 32-bit bit means the same view.
  EXPECT_TRUE(registry.OpenKey(kMachine, kKey, access::Read | access::View32).ok());
}

TEST_F(RegistryTest, The64BitViewIsSeparate) {
  if (!test_support::Is64BitWindows()) GTEST_SKIP() << "32-bit Windows has one view";
  ASSERT_TRUE(registry.CreateKey(kMachine, kKey, access::Write | access::View64).ok());
  ASSERT_TRUE(registry.WriteValue(kMachine, kKey, "Marker", RegistryValue::DWord(64),
                                  access::Write | access::View64).ok());

  EXPECT_EQ(registry.ReadValue(kMachine, kKey, "Marker", access::Read).error(),
            OsError::FileNotFound);
  EXPECT_EQ(registry.ReadValue(kMachine, kKey, "Marker", access::Read | access::View64)->number,
            64u);

  // Deleting in the 64-bit view leaves the 32-bit view alone, and back.
  ASSERT_TRUE(registry.CreateKey(kMachine, kKey, access::Write).ok());
  ASSERT_TRUE(registry.DeleteKey(kMachine, kKey, access::Write | access::View64).ok());
  EXPECT_EQ(registry.OpenKey(kMachine, kKey, access::Read | access::View64).error(),
            OsError::FileNotFound);
  EXPECT_TRUE(registry.OpenKey(kMachine, kKey, access::Read).ok());
}

TEST_F(RegistryTest, ValuesOfEveryKindReadBackAsWritten) {
  const RegistryRoot user = RegistryRoot::CurrentUser;
  ASSERT_TRUE(registry.CreateKey(user, kKey, access::Write).ok());
  const std::pair<const char*, RegistryValue> values[] = {
      {"Text", RegistryValue::String("Grüße aus C:\\Program Files")},
      {"", RegistryValue::String("default value")},
      {"Expandable", RegistryValue::ExpandString("%SystemRoot%\\zeb")},
      {"Empty", RegistryValue::String("")},
      {"List", {platform::RegistryValueType::MultiString, std::string("one\0two\0", 8), 0}},
      {"Small", RegistryValue::DWord(0xDEADBEEF)},
      {"Large", RegistryValue::QWord(0x1122334455667788ull)},
      {"Bytes", RegistryValue::Binary(std::string("\x00\x01\xFF\x7F", 4))},
  };
  for (const auto& [name, value] : values) {
    ASSERT_TRUE(registry.WriteValue(user, kKey, name, value, access::Write).ok()) << name;
  }
  for (const auto& [name, value] : values) {
    auto read = registry.ReadValue(user, kKey, name, access::Read);
    ASSERT_TRUE(read.ok()) << name;
    EXPECT_EQ(*read, value) << name;
  }
  auto names = registry.ListValueNames(user, kKey, access::Read);
  ASSERT_TRUE(names.ok());
  EXPECT_EQ(names->size(), std::size(values));

  ASSERT_TRUE(registry.DeleteValue(user, kKey, "Small", access::Write).ok());
  EXPECT_EQ(registry.ReadValue(user, kKey, "Small", access::Read).error(), OsError::FileNotFound);
  EXPECT_EQ(registry.DeleteValue(user, kKey, "Small", access::Write).error(),
            OsError::FileNotFound);
}

TEST_F(RegistryTest, KeysAreCreatedWithTheirParentsAndDeletedOnlyWhenEmpty) {
  const RegistryRoot user = RegistryRoot::CurrentUser;
  EXPECT_EQ(registry.WriteValue(user, kKey, "X", RegistryValue::DWord(1), access::Write).error(),
            OsError::FileNotFound);

  ASSERT_TRUE(registry.CreateKey(user, kKey + "\\Child\\Grandchild", access::Write).ok());
  auto children = registry.ListSubKeys(user, kKey, access::Read);
  ASSERT_TRUE(children.ok());
  EXPECT_EQ(*children, std::vector<std::string>{"Child"});

  EXPECT_EQ(registry.DeleteKey(user, kKey + "\\Child", access::Write).error(),
            OsError::AccessDenied);
  EXPECT_TRUE(registry.DeleteKey(user, kKey + "\\Child\\Grandchild", access::Write).ok());
  EXPECT_TRUE(registry.DeleteKey(user, kKey + "\\Child", access::Write).ok());
  EXPECT_EQ(registry.OpenKey(user, kKey + "\\Child", access::Read).error(), OsError::FileNotFound);
}

}  // namespace
}  // namespace zeb::win32
