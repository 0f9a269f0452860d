// The registry: values of every kind, keys and their listings, the errors
// of what is missing, and the two views of HKEY_LOCAL_MACHINE\Software.
#include <algorithm>
#include <utility>
#include <vector>

#include "contract_test.h"

namespace zeb::contract {
namespace {

using platform::OsError;
using platform::RegistryRoot;
using platform::RegistryValue;
namespace access = platform::registry_access;

constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;
constexpr RegistryRoot kMachine = RegistryRoot::LocalMachine;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

struct Place {
  const char* name;
  RegistryRoot root;
  std::uint32_t view;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class RegistryValues : public ContractTest, public testing::WithParamInterface<Place> {};

TEST_P(RegistryValues, OfEveryKindReadBackAsWritten) {
  const Place& place = GetParam();
  const std::uint32_t write = access::Write | place.view, read = access::Read | place.view;
  ASSERT_TRUE(registry.CreateKey(place.root, scratchKey, write).ok());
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
  std::vector<std::string> names;
  for (const auto& [name, value] : values) {
    ASSERT_TRUE(registry.WriteValue(place.root, scratchKey, name, value, write).ok()) << name;
    names.push_back(name);
  }
  for (const auto& [name, value] : values) {
    auto seen = registry.ReadValue(place.root, scratchKey, name, read);
    ASSERT_TRUE(seen.ok()) << name;
    EXPECT_EQ(*seen, value) << name;
  }
  EXPECT_EQ(Sorted(registry.ListValueNames(place.root, scratchKey, read).value_or({})),
            Sorted(names));

  // Names match without regard to case; a value written again is replaced.
  ASSERT_TRUE(
      registry.WriteValue(place.root, scratchKey, "TEXT", RegistryValue::DWord(1), write).ok());
  EXPECT_EQ(registry.ReadValue(place.root, scratchKey, "text", read).value_or({}),
            RegistryValue::DWord(1));

  ASSERT_TRUE(registry.DeleteValue(place.root, scratchKey, "Small", write).ok());
  EXPECT_EQ(registry.ReadValue(place.root, scratchKey, "Small", read).error(),
            OsError::FileNotFound);
  EXPECT_EQ(registry.DeleteValue(place.root, scratchKey, "Small", write).error(),
            OsError::FileNotFound);
}

INSTANTIATE_TEST_SUITE_P(Places, RegistryValues,
                         testing::Values(Place{"User", kUser, 0}, Place{"Machine", kMachine, 0},
                                         Place{"Machine64", kMachine, access::View64}),
                         [](const testing::TestParamInfo<Place>& place) {
                           return std::string(place.param.name);
                         });

using RegistryKeys = ContractTest;

TEST_F(RegistryKeys, AreCreatedWithTheirParentsAndDeletedOnlyWhenEmpty) {
  const std::string child = scratchKey + "\\Child", grandchild = child + "\\Grandchild";
  ASSERT_TRUE(registry.CreateKey(kUser, grandchild, access::Write).ok());
  ASSERT_TRUE(registry.CreateKey(kUser, scratchKey + "\\Second", access::Write).ok());
  EXPECT_EQ(Sorted(registry.ListSubKeys(kUser, scratchKey, access::Read).value_or({})),
            (std::vector<std::string>{"Child", "Second"}));
  EXPECT_TRUE(registry.ListSubKeys(kUser, grandchild, access::Read).value_or({"?"}).empty());
  EXPECT_TRUE(registry.ListValueNames(kUser, grandchild, access::Read).value_or({"?"}).empty());
  // Creating a key that exists opens it; no name at all is the root itself.
  EXPECT_TRUE(registry.CreateKey(kUser, child, access::Write).ok());
  EXPECT_TRUE(registry.CreateKey(kUser, "", access::Write).ok());
  EXPECT_TRUE(registry.OpenKey(kUser, "SOFTWARE\\" + scratchName + "\\CHILD", access::Read).ok());

  EXPECT_EQ(registry.DeleteKey(kUser, child, access::Write).error(), OsError::AccessDenied);
  EXPECT_TRUE(registry.OpenKey(kUser, grandchild, access::Read).ok());
  EXPECT_TRUE(registry.DeleteKey(kUser, grandchild, access::Write).ok());
  EXPECT_TRUE(registry.DeleteKey(kUser, child, access::Write).ok());
  EXPECT_EQ(registry.OpenKey(kUser, child, access::Read).error(), OsError::FileNotFound);
  EXPECT_EQ(registry.DeleteKey(kUser, child, access::Write).error(), OsError::FileNotFound);
}

TEST_F(RegistryKeys, ListSubKeysByNameAndValuesInTheOrderMade) {
  const char* const made[] = {"b", "A", "c", "B2", "a1"};
  ASSERT_TRUE(registry.CreateKey(kUser, scratchKey, access::Write).ok());
  for (const char* name : made) {
    ASSERT_TRUE(registry.CreateKey(kUser, scratchKey + "\\" + name, access::Write).ok());
    ASSERT_TRUE(
        registry.WriteValue(kUser, scratchKey, name, RegistryValue::DWord(1), access::Write).ok());
  }
  EXPECT_EQ(registry.ListSubKeys(kUser, scratchKey, access::Read).value_or({}),
            (std::vector<std::string>{"A", "a1", "b", "B2", "c"}));
  if (LikeWindows(WineDifference::ValuesAreSorted)) {
    EXPECT_EQ(registry.ListValueNames(kUser, scratchKey, access::Read).value_or({}),
              std::vector<std::string>(std::begin(made), std::end(made)));
  }
}

TEST_F(RegistryKeys, WhatIsMissingIsNotFound) {
  const std::string missing = scratchKey + "\\Missing";
  ASSERT_TRUE(registry.CreateKey(kUser, scratchKey, access::Write).ok());
  EXPECT_EQ(registry.OpenKey(kUser, missing, access::Read).error(), OsError::FileNotFound);
  EXPECT_EQ(registry.ReadValue(kUser, missing, "v", access::Read).error(), OsError::FileNotFound);
  EXPECT_EQ(registry.ReadValue(kUser, scratchKey, "v", access::Read).error(),
            OsError::FileNotFound);
  EXPECT_EQ(registry.ReadValue(kUser, scratchKey, "", access::Read).error(), OsError::FileNotFound);
  // A value is written into a key that exists; the key is not made for it.
  EXPECT_EQ(
      registry.WriteValue(kUser, missing, "v", RegistryValue::DWord(1), access::Write).error(),
      OsError::FileNotFound);
  EXPECT_EQ(registry.DeleteValue(kUser, missing, "v", access::Write).error(),
            OsError::FileNotFound);
  EXPECT_EQ(registry.ListSubKeys(kUser, missing, access::Read).error(), OsError::FileNotFound);
  EXPECT_EQ(registry.ListValueNames(kUser, missing, access::Read).error(), OsError::FileNotFound);
}

using RegistryViews = ContractTest;

TEST_F(RegistryViews, MachineSoftwareHasAView32BitProgramsSeeApart) {
  // The default view is the 32-bit one; the explicit 32-bit bit means the same.
  ASSERT_TRUE(registry.CreateKey(kMachine, scratchKey, access::Write).ok());
  ASSERT_TRUE(
      registry
          .WriteValue(kMachine, scratchKey, "Marker", RegistryValue::String("32"), access::Write)
          .ok());
  EXPECT_EQ(registry.ReadValue(kMachine, scratchKey, "Marker", access::Read | access::View32)
                .value_or({}),
            RegistryValue::String("32"));

  auto in64 = registry.ReadValue(kMachine, scratchKey, "Marker", access::Read | access::View64);
  const std::string wow = "Software\\Wow6432Node\\" + scratchName;
  if (!backend->is64BitWindows()) {
    // One view only: the 64-bit bit changes nothing.
    EXPECT_EQ(in64.value_or({}), RegistryValue::String("32"));
    return;
  }
  EXPECT_EQ(in64.error(), OsError::FileNotFound);
  EXPECT_EQ(registry.ReadValue(kMachine, wow, "Marker", access::Read | access::View64).value_or({}),
            RegistryValue::String("32"));

  // The 64-bit view's key of the same name is another key.
  ASSERT_TRUE(registry.CreateKey(kMachine, scratchKey, access::Write | access::View64).ok());
  ASSERT_TRUE(registry
                  .WriteValue(kMachine, scratchKey, "Marker", RegistryValue::DWord(64),
                              access::Write | access::View64)
                  .ok());
  EXPECT_EQ(registry.ReadValue(kMachine, scratchKey, "Marker", access::Read).value_or({}),
            RegistryValue::String("32"));
  EXPECT_EQ(registry.ReadValue(kMachine, scratchKey, "Marker", access::Read | access::View64)
                .value_or({}),
            RegistryValue::DWord(64));

  // Deleting in one view leaves the other alone.
  ASSERT_TRUE(registry.DeleteKey(kMachine, scratchKey, access::Write | access::View64).ok());
  EXPECT_EQ(registry.OpenKey(kMachine, scratchKey, access::Read | access::View64).error(),
            OsError::FileNotFound);
  EXPECT_TRUE(registry.OpenKey(kMachine, scratchKey, access::Read).ok());
}

TEST_F(RegistryViews, UserSoftwareIsOneKeyInBothViews) {
  ASSERT_TRUE(registry.CreateKey(kUser, scratchKey, access::Write).ok());
  ASSERT_TRUE(
      registry.WriteValue(kUser, scratchKey, "Marker", RegistryValue::DWord(7), access::Write)
          .ok());
  EXPECT_EQ(
      registry.ReadValue(kUser, scratchKey, "Marker", access::Read | access::View64).value_or({}),
      RegistryValue::DWord(7));
}

}  // namespace
}  // namespace zeb::contract
