// The installation journal: its file as the installation writes it, the
// record read back, and the roll-back of an installation that never
// finished by the next run.
#include "engine/install_journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interrupted_installation.h"
#include "engine_fixture.h"

namespace zeb::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kJournalPath = "C:\\WINDOWS\\ZEBjournal-TestApp.dat";

std::string JournalOf(std::initializer_list<std::string_view> records) {
  return Lines({"ZEB SETUP INSTALLATION JOURNAL 1"}) + Lines(records);
}

TEST(ReadJournal, RebuildsTheRecordOfTheRunThatWroteIt) {
  std::optional<JournalContents> read = ReadJournal(JournalOf({
      "PROGRAM:Test App 1.0",
      "PROGRAMFOLDER:C:\\Apps\\Test App",
      "PROGRAMFOLDERMADE:1",
      "PROGRAMFOLDERLEVEL:C:\\Apps\\Test App",
      "PROGRAMFOLDERLEVEL:C:\\Apps",
      "REGISTRYMODE:2",
      "RUNFOLDER:C:\\TEMP\\ZEB-1",
      "RESTOREPOINT:17",
      "FOLDER:C:\\Apps\\Test App\\docs",
      "FILE:C:\\Apps\\Test App\\docs\\a.txt",
      "REGISTRY:DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Path",
      "OVERWRITEFOLDER:2",
      "SYSTEMBACKUPFOLDER:1 1",
      "BACKUP:C:\\Apps\\Test App\\OverwriteFileBackups\\2\\b.txt<TO>C:\\Data\\b.txt",
      "ATTRIBUTES:C:\\Data\\b.txt<TO>33",
      "UNINSTALLER:C:\\Apps\\Test App\\Uninstall-TestApp.exe",
      "UPGRADESAVEFOLDER:C:\\TEMP\\ZEBUpgradeTemp",
      "UPGRADESAVED:C:\\TEMP\\ZEBUpgradeTemp\\1.dat<TO>C:\\Old\\settings.ini",
      "UPGRADESAVED:C:\\TEMP\\ZEBUpgradeTemp\\2.dat<TO>C:\\Old\\more.ini",
      "UPGRADEPLACED:C:\\TEMP\\ZEBUpgradeTemp\\1.dat",
  }));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->programName, "Test App 1.0");
  EXPECT_EQ(read->programPath, "C:\\Apps\\Test App");
  EXPECT_TRUE(read->programPathMade);
  EXPECT_EQ(read->registryMode, 2);
  EXPECT_EQ(read->runFolder, "C:\\TEMP\\ZEB-1");
  EXPECT_EQ(read->uninstallerTarget, "C:\\Apps\\Test App\\Uninstall-TestApp.exe");
  const Journal& journal = read->journal;
  EXPECT_THAT(journal.CreatedProgramFolders, ElementsAre("C:\\Apps\\Test App", "C:\\Apps"));
  EXPECT_EQ(journal.RestorePointSequence, 17);
  EXPECT_THAT(journal.CreatedFolders, ElementsAre("C:\\Apps\\Test App\\docs"));
  EXPECT_THAT(journal.InstalledFiles, ElementsAre("C:\\Apps\\Test App\\docs\\a.txt"));
  EXPECT_THAT(journal.RegistryInverses,
              ElementsAre("DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Path"));
  EXPECT_EQ(journal.OverwriteFolderNumber, 2);
  EXPECT_EQ(journal.OverwriteCount, 1);
  EXPECT_EQ(journal.SystemBackupFolderNumber, 1);
  EXPECT_EQ(journal.SystemBackupCount, 1);
  EXPECT_TRUE(journal.UninstallerCopiedByRun);
  ASSERT_EQ(read->backups.size(), 1u);
  EXPECT_EQ(read->backups[0].backup, "C:\\Apps\\Test App\\OverwriteFileBackups\\2\\b.txt");
  EXPECT_EQ(read->backups[0].path, "C:\\Data\\b.txt");
  ASSERT_EQ(read->attributes.size(), 1u);
  EXPECT_EQ(read->attributes[0].attributes, 33u);
  EXPECT_EQ(journal.UpgradeSaveFolder, "C:\\TEMP\\ZEBUpgradeTemp");
  ASSERT_EQ(journal.SavedUpgradeFiles.size(), 1u);
  EXPECT_EQ(journal.SavedUpgradeFiles[0].copy, "C:\\TEMP\\ZEBUpgradeTemp\\2.dat");
  EXPECT_EQ(journal.SavedUpgradeFiles[0].earlierPath, "C:\\Old\\more.ini");
}

struct JournalText {
  const char* name;
  std::string text;
  bool readable;
  std::vector<std::string> files;  // the files it says were about to be copied
};

void PrintTo(const JournalText& text, std::ostream* out) { *out << text.name; }

class ReadJournalText : public ::testing::TestWithParam<JournalText> {};

TEST_P(ReadJournalText, ReadsOnlyWholeLinesOfAVersionItKnows) {
  std::optional<JournalContents> read = ReadJournal(GetParam().text);
  ASSERT_EQ(read.has_value(), GetParam().readable);
  if (read) {
    EXPECT_EQ(read->journal.InstalledFiles, GetParam().files);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadJournalText,
    ::testing::Values(JournalText{"Empty", "", true, {}},
                      JournalText{"FirstLineCut", "ZEB SETUP INSTALL", true, {}},
                      JournalText{"FirstLineOnly", JournalOf({}), true, {}},
                      JournalText{"LastLineCut",
                                  JournalOf({"FILE:C:\\A\\1.txt"}) + "FILE:C:\\A\\2.t",
                                  true,
                                  {"C:\\A\\1.txt"}},
                      JournalText{"LastLineWithoutItsLineFeed",
                                  JournalOf({"FILE:C:\\A\\1.txt"}) + "FILE:C:\\A\\2.txt\r",
                                  true,
                                  {"C:\\A\\1.txt"}},
                      JournalText{"UnknownRecordsPassedOver",
                                  JournalOf({"NEWKIND:whatever", "FILE:C:\\A\\1.txt", "no colon"}),
                                  true,
                                  {"C:\\A\\1.txt"}},
                      JournalText{"LaterVersion",
                                  Lines({"ZEB SETUP INSTALLATION JOURNAL 2", "FILE:C:\\A\\1.txt"}),
                                  false,
                                  {}},
                      JournalText{
                          "NotAJournal", Lines({"<PROGRAMINFO>", "FILE:C:\\A\\1.txt"}), false, {}}),
    [](const ::testing::TestParamInfo<JournalText>& param) { return param.param.name; });

TEST(ReadJournal, AnotherDestinationChosenIsNotTheOneMade) {
  std::optional<JournalContents> read = ReadJournal(JournalOf({
      "PROGRAMFOLDER:C:\\Apps\\Test App",
      "PROGRAMFOLDERMADE:1",
      "PROGRAMFOLDER:C:\\APPS\\TEST APP",
  }));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->programPathMade);
  read = ReadJournal(JournalOf({
      "PROGRAMFOLDER:C:\\Apps\\Test App",
      "PROGRAMFOLDERMADE:1",
      "PROGRAMFOLDER:D:\\Elsewhere",
  }));
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->programPathMade);
}

TEST(InstallJournal, IsWrittenLineByLineAndGoesWhenTheInstallationEnds) {
  EngineRun setup;
  StartInstallJournal(setup.run);
  RecordAhead(setup.run, journal_record::File, setup.InProgram("app.exe"));
  const std::string written = setup.computer.FileContents(kJournalPath).value_or("<none>");
  EXPECT_EQ(written, JournalOf({"PROGRAM:Test App 1.0", "PROGRAMFOLDER:C:\\Program Files\\Test App",
                                "REGISTRYMODE:0", "FILE:C:\\Program Files\\Test App\\app.exe"}));
  EndInstallJournal(setup.run);
  EXPECT_FALSE(setup.computer.FileContents(kJournalPath));
  EXPECT_THAT(setup.Log(),
              ::testing::HasSubstr(" - Installation journal: " + std::string(kJournalPath)));
}

constexpr const char* kOwnJournalPath =
    "C:\\Documents and Settings\\User\\Local Settings\\Application Data\\ZEBjournal-TestApp.dat";

sim::Profile NotAnAdministrator() {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  profile.isAdministrator = false;
  return profile;
}

TEST(InstallJournal, OfACurrentUserInstallationByAUserIsTheUsersOwn) {
  EngineRun setup(NotAnAdministrator());
  setup.run.state.InstallScope = 2;
  StartInstallJournal(setup.run);
  EXPECT_FALSE(setup.computer.FileContents(kJournalPath));
  EXPECT_TRUE(setup.computer.FileContents(kOwnJournalPath));
  EndInstallJournal(setup.run);
  EXPECT_FALSE(setup.computer.FileContents(kOwnJournalPath));
}

TEST(InstallJournal, OfAnAdministratorIsInTheWindowsFolderWhateverTheScope) {
  EngineRun setup;
  setup.run.state.InstallScope = 2;
  StartInstallJournal(setup.run);
  EXPECT_TRUE(setup.computer.FileContents(kJournalPath));
  EXPECT_FALSE(setup.computer.FileContents(kOwnJournalPath));
  EndInstallJournal(setup.run);
}

// What a journal names is undone with the rights of the run that reads it:
// an administrator's run never acts on one in a folder the user's own
// programs may write.
TEST(InterruptedInstallation, InTheUsersOwnFolderIsNotReadByAnAdministrator) {
  EngineRun setup;
  setup.computer.AddFile("C:\\WINDOWS\\system32\\needed.dll", "needed");
  const std::string planted = JournalOf({"FILE:C:\\WINDOWS\\system32\\needed.dll"});
  setup.computer.AddFile(kOwnJournalPath, planted);
  RecoverInterruptedInstallation(setup.run);
  EXPECT_TRUE(setup.computer.FileContents("C:\\WINDOWS\\system32\\needed.dll"));
  EXPECT_EQ(setup.computer.FileContents(kOwnJournalPath), planted);
}

TEST(InterruptedInstallation, InTheUsersOwnFolderIsRolledBackForThatUser) {
  EngineRun setup(NotAnAdministrator());
  setup.computer.AddFile("C:\\Data\\half.txt", "half copied");
  setup.computer.AddFile(kOwnJournalPath, JournalOf({"FILE:C:\\Data\\half.txt"}));
  RecoverInterruptedInstallation(setup.run);
  EXPECT_FALSE(setup.computer.FileContents("C:\\Data\\half.txt"));
  EXPECT_FALSE(setup.computer.FileContents(kOwnJournalPath));
}

TEST(InterruptedInstallation, IsRolledBackByTheNextRunAndItsJournalGoes) {
  EngineRun setup;
  const std::string folder = "C:\\Apps\\Ended";
  setup.computer.AddFolder(folder);
  setup.computer.AddFile(folder + "\\app.exe", "half copied");
  setup.computer.AddFile("C:\\Data\\kept.txt", "the user's");
  setup.computer.SetRegistryValue(platform::RegistryRoot::CurrentUser, "Software\\Co", "Path",
                                  platform::RegistryValue::String("C:\\Apps\\Ended"));
  setup.computer.AddFile(
      kJournalPath,
      JournalOf({"PROGRAM:Test App 1.0", "PROGRAMFOLDER:" + folder, "PROGRAMFOLDERMADE:1",
                 "REGISTRYMODE:0", "FILE:" + folder + "\\app.exe",
                 "FILE:" + folder + "\\never copied.txt",
                 "REGISTRY:DELETEVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Path"}) +
          "FILE:C:\\Data\\kept.t");

  RecoverInterruptedInstallation(setup.run);

  EXPECT_FALSE(setup.computer.files().GetAttributes(folder));
  EXPECT_TRUE(setup.computer.FileContents("C:\\Data\\kept.txt"));
  EXPECT_FALSE(
      setup.computer.RegistryValueAt(platform::RegistryRoot::CurrentUser, "Software\\Co", "Path"));
  EXPECT_FALSE(setup.computer.FileContents(kJournalPath));
  ASSERT_EQ(setup.run.state.RecoveryLogLines.size(), 1u);
  EXPECT_THAT(setup.run.state.RecoveryLogLines[0], ::testing::HasSubstr("(4 recorded changes)"));
  // The run's own record is its own again.
  EXPECT_THAT(setup.run.state.journal.InstalledFiles, IsEmpty());
  EXPECT_EQ(setup.run.destination.ProgramPath, "C:\\Program Files\\Test App");
}

// The files of a 64-bit installation are undone in the 64-bit System
// folder, where it put them with redirection off, not in the 32-bit one the
// setup program sees by default.
TEST(InterruptedInstallation, OfA64BitInstallationIsUndoneInThe64BitView) {
  EngineRun setup(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64));
  const std::string system64 = setup.computer.folders().system + "\\tool64.dll";
  const std::string system32 = setup.computer.folders().systemWow64 + "\\tool64.dll";
  setup.computer.AddFile(system64, "the installation's");
  setup.computer.AddFile(system32, "another program's");
  setup.computer.AddFile(kJournalPath,
                         JournalOf({"REGISTRYMODE:1", "FILE:C:\\Windows\\System32\\tool64.dll"}));
  RecoverInterruptedInstallation(setup.run);
  EXPECT_FALSE(setup.computer.FileContents(system64));
  EXPECT_TRUE(setup.computer.FileContents(system32));
}

// A registered system file unregistered for its replacement is registered
// again, as a failed replacement registers it again.
TEST(InterruptedInstallation, RegistersAnUnregisteredSystemFileAgain) {
  EngineRun setup;
  const std::string library = "C:\\WINDOWS\\system32\\shared.dll";
  setup.computer.AddFile(library, "the earlier library");
  setup.computer.AddFile(kJournalPath, JournalOf({"REGISTERED:32 " + library}));
  RecoverInterruptedInstallation(setup.run);
  const auto& calls = setup.computer.RegistrationCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].registerServer);
}

TEST(InterruptedInstallation, OfAnotherVersionOfTheJournalIsLeftAlone) {
  EngineRun setup;
  const std::string text = Lines({"ZEB SETUP INSTALLATION JOURNAL 2", "FILE:C:\\Data\\a.txt"});
  setup.computer.AddFile("C:\\Data\\a.txt", "kept");
  setup.computer.AddFile(kJournalPath, text);
  RecoverInterruptedInstallation(setup.run);
  EXPECT_EQ(setup.computer.FileContents(kJournalPath), text);
  EXPECT_TRUE(setup.computer.FileContents("C:\\Data\\a.txt"));
}

}  // namespace
}  // namespace zeb::testing
