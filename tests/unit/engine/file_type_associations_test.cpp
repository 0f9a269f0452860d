// File-type associations as registry statements: what they say, which
// extensions are left alone, and what the registry phase makes of them.
#include "engine/file_type_associations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/registry_statements.h"
#include "registry_fixture.h"

namespace zeb::testing {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The package's associations, turned into statements before the chosen
// folder goes into the tables, as the driver does.
RunState& PrepareAssociations(RegistryFixture& setup, std::initializer_list<std::string_view> lines,
                              const std::string& registry = {}) {
  return setup.Prepare(SectionText("MISCELLANEOUS", lines) + registry,
                       [&](RunState&) { ConvertFileAssociations(setup.run); });
}

std::vector<std::string> DataOf(const std::vector<SetKeyValueEntry>& entries) {
  std::vector<std::string> data;
  for (const SetKeyValueEntry& entry : entries) data.push_back(entry.Key + " = " + entry.Data);
  return data;
}

TEST(ConvertFileAssociations, EachAssociationGivesThreeKeysAndTheirDefaultValues) {
  RegistryFixture setup;
  RunState& state = PrepareAssociations(
      setup,
      {"FILETYPEASSOCIATE:abc<WITH><PROGRAMFOLDER>\\viewer.exe",
       "FILETYPEASSOCIATE:.doc<WITH>\"C:\\W\\w.exe\" /o \"%1\"<ICON>C:\\W\\doc.ico,1",
       "FILETYPEASSOCIATE:tar.gz<WITH>\"C:\\Tools\\tar.exe\""},
      SectionText("REGISTRY", {"CREATEKEY:HKEY_CURRENT_USER\\Software\\Own"}));
  const RegistrySettings& registry = state.settings.registry;
  EXPECT_THAT(registry.CreateKeyList,
              ElementsAre("HKEY_CURRENT_USER\\Software\\Own", "HKEY_CLASSES_ROOT\\.abc",
                          "HKEY_CLASSES_ROOT\\fileabc\\shell\\open\\command",
                          "HKEY_CLASSES_ROOT\\fileabc\\DefaultIcon", "HKEY_CLASSES_ROOT\\.doc",
                          "HKEY_CLASSES_ROOT\\filedoc\\shell\\open\\command",
                          "HKEY_CLASSES_ROOT\\filedoc\\DefaultIcon", "HKEY_CLASSES_ROOT\\tar.gz",
                          "HKEY_CLASSES_ROOT\\filegz\\shell\\open\\command",
                          "HKEY_CLASSES_ROOT\\filegz\\DefaultIcon"));
  // The program is quoted so a folder with blanks stays one path; a command
  // with its own "%1" is the author's and stays as written.
  EXPECT_THAT(
      DataOf(registry.SetKeyValueList),
      ElementsAre(
          "HKEY_CLASSES_ROOT\\.abc = fileabc",
          "HKEY_CLASSES_ROOT\\fileabc\\shell\\open\\command = "
          "\"C:\\Program Files\\Test App\\viewer.exe\" \"%1\"",
          "HKEY_CLASSES_ROOT\\fileabc\\DefaultIcon = C:\\Program Files\\Test App\\viewer.exe",
          "HKEY_CLASSES_ROOT\\.doc = filedoc",
          "HKEY_CLASSES_ROOT\\filedoc\\shell\\open\\command = \"C:\\W\\w.exe\" /o \"%1\"",
          "HKEY_CLASSES_ROOT\\filedoc\\DefaultIcon = C:\\W\\doc.ico,1",
          "HKEY_CLASSES_ROOT\\tar.gz = filegz",
          "HKEY_CLASSES_ROOT\\filegz\\shell\\open\\command = \"C:\\Tools\\tar.exe\" \"%1\"",
          "HKEY_CLASSES_ROOT\\filegz\\DefaultIcon = \"C:\\Tools\\tar.exe\""));
  for (const SetKeyValueEntry& entry : registry.SetKeyValueList) {
    EXPECT_EQ(entry.ValueName, "");
    EXPECT_EQ(entry.Type, "STRING");
    EXPECT_FALSE(entry.Condition.has_value());
  }
}

TEST(ConvertFileAssociations, TheSystemsOwnTypesAreLeftAlone) {
  RegistryFixture setup;
  RunState& state = PrepareAssociations(
      setup, {"FILETYPEASSOCIATE:.exe<WITH>x.exe", "FILETYPEASSOCIATE:.DLL<WITH>x.exe",
              "FILETYPEASSOCIATE:com<WITH>x.exe", "FILETYPEASSOCIATE:.chm<WITH>x.exe",
              "FILETYPEASSOCIATE:.comic<WITH>x.exe", "FILETYPEASSOCIATE:.execute<WITH>x.exe"});
  EXPECT_THAT(state.settings.registry.CreateKeyList, IsEmpty());
  EXPECT_THAT(state.settings.registry.SetKeyValueList, IsEmpty());
}

// The registry phase writes them, logs them without a statement keyword,
// records their inverses and asks for the shell to be told.
TEST(ConvertFileAssociations, TheRegistryPhaseWritesAndRecordsThem) {
  RegistryFixture setup;
  setup.computer.SetRegistryValue(RegistryRoot::ClassesRoot, ".abc", "",
                                  RegistryValue::String("OtherApp.abc"));
  RunState& state =
      PrepareAssociations(setup, {"FILETYPEASSOCIATE:abc<WITH><PROGRAMFOLDER>\\v.exe"});
  state.settings.miscellaneous.ForceShellUpdate = false;
  ProcessRegistryStatements(setup.run);
  EXPECT_EQ(setup.computer.RegistryValueAt(RegistryRoot::ClassesRoot,
                                           "fileabc\\shell\\open\\command", ""),
            RegistryValue::String("\"C:\\Program Files\\Test App\\v.exe\" \"%1\""));
  EXPECT_EQ(setup.computer.RegistryValueAt(RegistryRoot::ClassesRoot, ".abc", ""),
            RegistryValue::String("fileabc"));
  EXPECT_THAT(setup.Records(),
              ElementsAre("DELETEKEY:HKEY_CLASSES_ROOT\\fileabc",
                          "DELETEKEY:HKEY_CLASSES_ROOT\\fileabc\\shell",
                          "DELETEKEY:HKEY_CLASSES_ROOT\\fileabc\\shell\\open",
                          "DELETEKEY:HKEY_CLASSES_ROOT\\fileabc\\shell\\open\\command",
                          "DELETEKEY:HKEY_CLASSES_ROOT\\fileabc\\DefaultIcon",
                          "SETKEYVALUE:HKEY_CLASSES_ROOT\\.abc<VALUE><TO>OtherApp.abc",
                          "DELETEVALUE:HKEY_CLASSES_ROOT\\fileabc\\shell\\open\\command<VALUE>",
                          "DELETEVALUE:HKEY_CLASSES_ROOT\\fileabc\\DefaultIcon<VALUE>"));
  std::vector<std::string> entries = setup.LogEntries();
  EXPECT_NE(
      std::find(entries.begin(), entries.end(), " - HKEY_CLASSES_ROOT\\.abc<VALUE><TO>fileabc"),
      entries.end());
  EXPECT_TRUE(state.settings.miscellaneous.ForceShellUpdate);
}

}  // namespace
}  // namespace zeb::testing
