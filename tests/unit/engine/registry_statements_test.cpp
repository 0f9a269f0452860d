// The registry phase on the simulated computer: what each kind of statement
// changes, logs and records for the uninstaller.
#include "engine/registry_statements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/rollback.h"
#include "engine/uninstall_information.h"
#include "registry_fixture.h"

namespace zeb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::RegistryRoot;
using platform::RegistryValue;

constexpr RegistryRoot HKLM = RegistryRoot::LocalMachine;
constexpr RegistryRoot HKCU = RegistryRoot::CurrentUser;

std::string Registry(std::initializer_list<std::string_view> lines) {
  return SectionText("REGISTRY", lines);
}

class RegistryStatements : public ::testing::Test, public RegistryFixture {
 public:
  using RegistryFixture::RegistryFixture;
};

TEST_F(RegistryStatements, ANewKeyAndItsValueAreRecordedForTheUninstallerInOrder) {
  Prepare(Registry({"SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co\\App<VALUE>Path<TO><PROGRAMFOLDER>",
                    "CREATEKEY:HKEY_CURRENT_USER\\Software\\Co\\App"}));
  ProcessRegistryStatements(run);
  EXPECT_EQ(computer.RegistryValueAt(HKCU, "Software\\Co\\App", "Path"),
            RegistryValue::String(kProgramPath));
  EXPECT_THAT(Records(), ElementsAre("DELETEKEY:HKEY_CURRENT_USER\\Software\\Co",
                                     "DELETEKEY:HKEY_CURRENT_USER\\Software\\Co\\App",
                                     "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co\\App<VALUE>Path"));
  EXPECT_THAT(LogEntries(),
              ElementsAre(" - BEGIN Processing Registry", " - Processing Registry as 32-Bit",
                          " - BEGIN Processing Registry DeleteValue Statements",
                          " - END Processing Registry DeleteValue Statements",
                          " - BEGIN Processing Registry DeleteKey Statements",
                          " - END Processing Registry DeleteKey Statements",
                          " - BEGIN Processing Registry CreateKey Statements",
                          " - CREATEKEY:HKEY_CURRENT_USER\\Software\\Co\\App", " - Success",
                          " - END Processing Registry CreateKey Statements",
                          " - BEGIN Processing Registry SetKeyValue Statements",
                          " - SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co\\App<VALUE>Path<TO><PROGRAMFOLDER>",
                          " - Success", " - END Processing Registry SetKeyValue Statements",
                          " - END Processing Registry", ""));
}

TEST_F(RegistryStatements, TheDestinationGoesIntoEveryFieldButTheKeys) {
  RunState& state = Prepare(Registry(
      {"SETKEYVALUE:Software\\<PROGRAMFOLDER><VALUE><PROGRAMFOLDER>\\n<TO><PROGRAMFOLDER>\\d"
       "<IF><PROGRAMFOLDER>\\c<USING><PROGRAMFOLDER>\\u.txt",
       "DELETEVALUE:Software\\<PROGRAMFOLDER><VALUE><PROGRAMFOLDER>\\v",
       "CREATEKEY:Software\\<PROGRAMFOLDER>", "DELETEKEY:Software\\<PROGRAMFOLDER>"}));
  std::string folder = kProgramPath;
  const SetKeyValueEntry& set = state.settings.registry.SetKeyValueList.at(0);
  EXPECT_EQ(set.Key, "Software\\<PROGRAMFOLDER>");
  EXPECT_EQ(set.ValueName, folder + "\\n");
  EXPECT_EQ(set.Data, folder + "\\d");
  EXPECT_EQ(set.Condition, folder + "\\c");
  EXPECT_EQ(set.UsingFile, folder + "\\u.txt");
  EXPECT_THAT(set.Statement, ::testing::StartsWith("SETKEYVALUE:Software\\<PROGRAMFOLDER><VALUE><PROGRAMFOLDER>"));
  EXPECT_EQ(state.settings.registry.DeleteValueList.at(0),
            (DeleteValueEntry{"Software\\<PROGRAMFOLDER>", folder + "\\v"}));
  EXPECT_THAT(state.settings.registry.CreateKeyList, ElementsAre("Software\\<PROGRAMFOLDER>"));
  EXPECT_THAT(state.settings.registry.DeleteKeyList, ElementsAre("Software\\<PROGRAMFOLDER>"));
}

TEST_F(RegistryStatements, AValueIsNotWrittenIntoAKeyThatDoesNotExist) {
  Prepare(Registry({"SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co\\App<VALUE>Path<TO>x"}));
  ProcessSetKeyValues(run);
  EXPECT_FALSE(computer.RegistryKeyExists(HKCU, "Software\\Co\\App"));
  EXPECT_THAT(Records(), IsEmpty());
  EXPECT_THAT(LogEntries(), ElementsAre(" - SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co\\App<VALUE>Path<TO>x",
                                        " - Failed"));
}

TEST_F(RegistryStatements, CreatingAKeyRecordsOnlyTheLevelsItMade) {
  computer.AddRegistryKey(HKLM, "SOFTWARE\\A");
  computer.AddRegistryKey(HKLM, "SOFTWARE\\Old\\Deep");
  Prepare(Registry({"CREATEKEY:Software\\A\\B", "CREATEKEY:Software\\X\\Y",
                    "CREATEKEY:HKEY_LOCAL_MACHINE\\Software\\Old\\Deep"}));
  ProcessCreateKeys(run);
  EXPECT_TRUE(computer.RegistryKeyExists(HKLM, "SOFTWARE\\A\\B"));
  EXPECT_TRUE(computer.RegistryKeyExists(HKLM, "SOFTWARE\\X\\Y"));
  EXPECT_THAT(Records(), ElementsAre("DELETEKEY:HKEY_LOCAL_MACHINE\\Software\\A\\B",
                                     "DELETEKEY:HKEY_LOCAL_MACHINE\\Software\\X",
                                     "DELETEKEY:HKEY_LOCAL_MACHINE\\Software\\X\\Y"));
  EXPECT_THAT(LogEntries(),
              ElementsAre(" - CREATEKEY:Software\\A\\B", " - Success", " - CREATEKEY:Software\\X\\Y",
                          " - Success", " - CREATEKEY:HKEY_LOCAL_MACHINE\\Software\\Old\\Deep",
                          " - Failed/key already exists"));
}

TEST_F(RegistryStatements, DeletingValuesRecordsTheOldDataToRestore) {
  computer.SetRegistryValue(HKCU, "Software\\Co", "Text", RegistryValue::String(" old text "));
  computer.SetRegistryValue(HKCU, "Software\\Co", "Number", RegistryValue::DWord(42));
  computer.SetRegistryValue(HKCU, "Software\\Co", "Bytes", RegistryValue::Binary("\x01\x02"));
  computer.SetRegistryValue(HKCU, "Software\\Co", "", RegistryValue::String("default"));
  Prepare(Registry({"DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Text",
                    "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Number",
                    "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Bytes",
                    "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Missing",
                    "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>(Default)"}));
  ProcessRegistryStatements(run);  // runs without any DELETEKEY: statement
  EXPECT_EQ(computer.ExportRegistry().find("old text"), std::string::npos);
  EXPECT_FALSE(computer.RegistryValueAt(HKCU, "Software\\Co", ""));
  EXPECT_THAT(Records(),
              ElementsAre("SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Text<TO>old text",
                          "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Number<TO>42<TYPE>DWORD",
                          "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Bytes<TO>",
                          "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE><TO>default"));
  std::vector<std::string> log = LogEntries();
  std::vector<std::string> deleteValues(log.begin() + 3, log.begin() + 13);
  EXPECT_THAT(deleteValues,
              ElementsAre(" - DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Text", " - Success",
                          " - DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Number", " - Success",
                          " - DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Bytes", " - Success",
                          " - DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Missing", " - Failed",
                          " - DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>", " - Success"));
}

TEST_F(RegistryStatements, DeletingAKeyRecordsItsRecreationAndLeavesAKeyWithSubKeys) {
  computer.AddRegistryKey(HKCU, "Software\\Co\\Empty");
  computer.AddRegistryKey(HKCU, "Software\\Co\\Full\\Child");
  computer.AddRegistryKey(HKCU, "TopLevel");
  Prepare(Registry({"DELETEKEY:HKEY_CURRENT_USER\\Software\\Co\\Empty",
                    "DELETEKEY:HKEY_CURRENT_USER\\Software\\Co\\Full",
                    "DELETEKEY:HKEY_CURRENT_USER\\TopLevel",
                    "DELETEKEY:HKEY_CURRENT_USER\\Software\\Co\\Missing"}));
  ProcessDeleteKeys(run);
  EXPECT_FALSE(computer.RegistryKeyExists(HKCU, "Software\\Co\\Empty"));
  EXPECT_FALSE(computer.RegistryKeyExists(HKCU, "TopLevel"));
  EXPECT_TRUE(computer.RegistryKeyExists(HKCU, "Software\\Co\\Full\\Child"));
  EXPECT_THAT(Records(), ElementsAre("CREATEKEY:HKEY_CURRENT_USER\\Software\\Co\\Empty",
                                     "CREATEKEY:HKEY_CURRENT_USER\\TopLevel"));
  EXPECT_THAT(LogEntries(),
              ElementsAre(" - DELETEKEY:HKEY_CURRENT_USER\\Software\\Co\\Empty", " - Success",
                          " - DELETEKEY:HKEY_CURRENT_USER\\Software\\Co\\Full", " - Failed",
                          " - DELETEKEY:HKEY_CURRENT_USER\\TopLevel", " - Success",
                          " - DELETEKEY:HKEY_CURRENT_USER\\Software\\Co\\Missing", " - Failed"));
}

TEST_F(RegistryStatements, SettingValuesWritesTheirKindsAndRecordsWhatWasThere) {
  computer.SetRegistryValue(HKCU, "Software\\Co", "Old", RegistryValue::String("before"));
  computer.SetRegistryValue(HKCU, "Software\\Co", "Count", RegistryValue::DWord(7));
  Prepare(Registry({"SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Old<TO>after",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Count<TO>9<TYPE>DWORD",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Hex<TO>&HFFFF<TYPE>DWORD",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Minus<TO>-1<TYPE>DWORD",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Big<TO>4294967296<TYPE>DWORD",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Cmd<TO>%SystemRoot%\\x.exe",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>(Default)<TO>main",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Raw<TO>x<TYPE>BINARY"}));
  ProcessSetKeyValues(run);
  auto value = [&](const char* name) { return computer.RegistryValueAt(HKCU, "Software\\Co", name); };
  EXPECT_EQ(value("Old"), RegistryValue::String("after"));
  EXPECT_EQ(value("Count"), RegistryValue::DWord(9));
  EXPECT_EQ(value("Hex"), RegistryValue::DWord(0xFFFF));
  EXPECT_EQ(value("Minus"), RegistryValue::DWord(0xFFFFFFFF));
  EXPECT_FALSE(value("Big"));
  EXPECT_EQ(value("Cmd"), RegistryValue::ExpandString("%SystemRoot%\\x.exe"));
  EXPECT_EQ(value(""), RegistryValue::String("main"));
  EXPECT_FALSE(value("Raw"));
  EXPECT_THAT(Records(),
              ElementsAre("SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Old<TO>before",
                          "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Count<TO>7<TYPE>DWORD",
                          "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Hex",
                          "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Minus",
                          "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Cmd",
                          "DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>"));
}

struct ConditionCase {
  const char* statement;                  // after "SETKEYVALUE:HKEY_CURRENT_USER\Software\Co<VALUE>V<TO>"
  std::optional<RegistryValue> present;   // the value V before the statement
  bool writes;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.statement; }

class SetValueConditions : public ::testing::TestWithParam<ConditionCase>, public RegistryFixture {};

TEST_P(SetValueConditions, DecideWhetherTheValueIsWritten) {
  const ConditionCase& c = GetParam();
  computer.AddRegistryKey(HKCU, "Software\\Co");
  if (c.present) computer.SetRegistryValue(HKCU, "Software\\Co", "V", *c.present);
  Prepare(Registry({std::string("SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>V<TO>") +
                    c.statement}),
          [](RunState& state) { state.FoundProgramFolder = "C:\\Old App"; });
  ProcessSetKeyValues(run);
  bool changed = computer.RegistryValueAt(HKCU, "Software\\Co", "V") != c.present;
  EXPECT_EQ(changed, c.writes) << c.statement;
  EXPECT_EQ(LogEntries().at(1), c.writes ? " - Success" : " - Failed") << c.statement;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetValueConditions,
    ::testing::Values(
        ConditionCase{"1<TYPE>DWORD<IF>5", RegistryValue::DWord(5), true},
        ConditionCase{"1<TYPE>DWORD<IF>5", RegistryValue::DWord(15), true},
        ConditionCase{"1<TYPE>DWORD<IF>5", RegistryValue::DWord(150), true},
        ConditionCase{"1<TYPE>DWORD<IF>5", RegistryValue::DWord(3), false},
        ConditionCase{"1<TYPE>DWORD<IF>5", std::nullopt, false},
        ConditionCase{"1<TYPE>DWORD<IF><NOTEXIST>", RegistryValue::DWord(3), false},
        ConditionCase{"1<TYPE>DWORD<IF><notexist>", std::nullopt, true},
        ConditionCase{"new<IF><NOTEXIST>", RegistryValue::String("old"), false},
        ConditionCase{"new<IF><NotExist>", std::nullopt, true},
        ConditionCase{"new<IF><EXIST>", RegistryValue::String("old"), true},
        ConditionCase{"new<IF><EXIST>", std::nullopt, false},
        ConditionCase{"new<IF>Beta", RegistryValue::String("1.0 Beta 2"), true},
        ConditionCase{"new<IF>beta", RegistryValue::String("1.0 Beta 2"), false},
        ConditionCase{"new<IF>", RegistryValue::String("anything"), true},
        ConditionCase{"new<IF>", std::nullopt, false},
        ConditionCase{"new<IF><UPGRADEPATH>", RegistryValue::String("c:\\old app\\run.exe"), true},
        ConditionCase{"new<IF><UPGRADEPATH>", RegistryValue::String("C:\\Other\\run.exe"), false},
        ConditionCase{"new<IF>x", RegistryValue::Binary("x"), false}));

TEST_F(RegistryStatements, DataComesFromTheNamedLineOfAUsingFile) {
  computer.AddRegistryKey(HKCU, "Software\\Co");
  computer.AddFile("C:\\data.txt", "first\r\n  second line  \r\nthird\r\n");
  Prepare(Registry({"SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>A<TO>own<USING>C:\\data.txt<LINENUM>2",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>B<TO>own<USING>C:\\data.txt",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>C<TO>own<USING>C:\\data.txt<LINENUM>9",
                    "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>D<TO>own<USING>C:\\missing.txt"}));
  ProcessSetKeyValues(run);
  auto value = [&](const char* name) { return computer.RegistryValueAt(HKCU, "Software\\Co", name); };
  EXPECT_EQ(value("A"), RegistryValue::String("second line"));
  EXPECT_EQ(value("B"), RegistryValue::String("first"));
  EXPECT_EQ(value("C"), RegistryValue::String("third"));
  EXPECT_EQ(value("D"), RegistryValue::String("own"));
}

TEST_F(RegistryStatements, ClassesRootKeysAskForAShellUpdate) {
  Prepare(Registry({"CREATEKEY:HKEY_CLASSES_ROOT\\.abc"}),
          [](RunState& state) { state.settings.miscellaneous.ForceShellUpdate = false; });
  ProcessRegistryStatements(run);
  EXPECT_TRUE(run.state.settings.miscellaneous.ForceShellUpdate);
  EXPECT_THAT(Records(), ElementsAre("DELETEKEY:HKEY_CLASSES_ROOT\\.abc"));
}

struct ViewCase {
  bool installAs64Bit;
  bool processRegistryAs64Bit;
  const char* realKey;      // where HKLM\SOFTWARE\Co lands
  const char* realGoneKey;  // where HKLM\SOFTWARE\Gone lies
  const char* logLine;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << "InstallAs64Bit " << c.installAs64Bit << ", ProcessRegistryAs64Bit " << c.processRegistryAs64Bit;
}

class RegistryViews : public ::testing::TestWithParam<ViewCase>, public RegistryFixture {
 public:
  RegistryViews() : RegistryFixture(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64)) {}
};

TEST_P(RegistryViews, StatementsGoToTheViewTheSettingsChoose) {
  const ViewCase& c = GetParam();
  RunState& state =
      Prepare(Registry({"CREATEKEY:SOFTWARE\\Co", "SETKEYVALUE:SOFTWARE\\Co<VALUE>V<TO>x",
                        "DELETEKEY:SOFTWARE\\Gone"}),
              [&](RunState& s) {
                s.facts.Is64BitWindows = true;
                s.settings.program.InstallAs64Bit = c.installAs64Bit;
                s.settings.program.ProcessRegistryAs64Bit = c.processRegistryAs64Bit;
              });
  computer.AddRegistryKey(HKLM, c.realGoneKey);
  ProcessRegistryStatements(run);
  EXPECT_EQ(computer.RegistryValueAt(HKLM, c.realKey, "V"), RegistryValue::String("x"));
  EXPECT_FALSE(computer.RegistryKeyExists(HKLM, c.realGoneKey));
  EXPECT_EQ(LogEntries().at(1), c.logLine);
  // Afterwards the installation's own view again.
  std::uint32_t view = c.installAs64Bit ? platform::registry_access::View64 : 0;
  EXPECT_EQ(state.RegistryReadAccess, 0x20019u | view);
  EXPECT_EQ(state.RegistryWriteAccess, 0x3Fu | view);
}

INSTANTIATE_TEST_SUITE_P(
    Bitness, RegistryViews,
    ::testing::Values(ViewCase{false, false, "SOFTWARE\\Wow6432Node\\Co", "SOFTWARE\\Wow6432Node\\Gone",
                               " - Processing Registry as 32-Bit"},
                      ViewCase{false, true, "SOFTWARE\\Wow6432Node\\Co", "SOFTWARE\\Wow6432Node\\Gone",
                               " - Processing Registry as 32-Bit"},
                      ViewCase{true, false, "SOFTWARE\\Wow6432Node\\Co", "SOFTWARE\\Wow6432Node\\Gone",
                               " - Processing Registry as 32-Bit"},
                      ViewCase{true, true, "SOFTWARE\\Co", "SOFTWARE\\Gone",
                               " - Processing Registry as 64-Bit"}));

// Roll-back undoes the registry changes with the uninstaller's undo, so a
// failure after the registry phase leaves the registry as it was, the
// Add/Remove Programs entry included.
TEST_F(RegistryStatements, RollBackUndoesEveryChangeAndTheAddRemoveProgramsEntry) {
  computer.SetRegistryValue(HKCU, "Software\\Co", "Old", RegistryValue::String("kept"));
  // A deleted key comes back empty: its inverse re-creates the key only.
  computer.AddRegistryKey(HKCU, "Software\\Gone");
  Prepare(
      Registry({"DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Old",
                "DELETEKEY:HKEY_CURRENT_USER\\Software\\Gone",
                "CREATEKEY:HKEY_CURRENT_USER\\Software\\Co\\App\\Deep",
                "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co\\App<VALUE>Path<TO><PROGRAMFOLDER>"}));
  const std::string before = computer.ExportRegistry();
  ProcessRegistryStatements(run);
  WriteArpEntry(run);
  ASSERT_NE(computer.ExportRegistry(), before);
  RollBack(run);
  EXPECT_EQ(computer.ExportRegistry(), before);
  EXPECT_TRUE(run.state.journal.RegistryInverses.empty());
}

}  // namespace
}  // namespace zeb::testing
