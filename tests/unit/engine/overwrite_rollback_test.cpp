// Backups of replaced files, and the roll-back that puts them back and
// removes what the run added.
#include <gtest/gtest.h>

#include "copy_fixture.h"
#include "engine/overwrite_backup.h"
#include "engine/rollback.h"
#include "platform/sim/computer.h"

namespace zeb {
namespace {

using testing::Contains;
using testing::CopyFixture;
using testing::kProgramFolder;

namespace attr = platform::attributes;

const std::string kBackups = std::string(kProgramFolder) + "\\OverwriteFileBackups";

// Three files named a.txt in different folders outside the program folder,
// each replaced (OVERWRITE:1 takes effect outside the program folder).
std::unique_ptr<CopyFixture> ThreeReplacedFiles() {
  auto setup = std::make_unique<CopyFixture>(std::initializer_list<std::string_view>{
      "OVERWRITE:1", "one\\a.txt<TO>C:\\Shared\\a.txt", "two\\a.txt<TO>C:\\Shared\\two\\a.txt",
      "three\\a.txt<TO>C:\\Shared\\three\\a.txt"});
  for (const char* folder : {"one", "two", "three"}) {
    setup->AddPayload(std::string(folder) + "\\a.txt", std::string("NEW ") + folder);
  }
  setup->PrepareInstallation();
  setup->computer.AddFile("C:\\Shared\\a.txt", "OLD one");
  setup->computer.AddFile("C:\\Shared\\two\\a.txt", "OLD two");
  setup->computer.AddFile("C:\\Shared\\three\\a.txt", "OLD three");
  (void)setup->computer.files().SetAttributes("C:\\Shared\\two\\a.txt", attr::ReadOnly);
  return setup;
}

TEST(OverwriteBackups, SameNamesAreNumberedAndTheIndexTellsThemApart) {
  auto setup = ThreeReplacedFiles();

  EXPECT_EQ(setup->Copy(), std::nullopt);

  EXPECT_EQ(setup->Contents("C:\\Shared\\two\\a.txt"), "NEW two");
  EXPECT_EQ(setup->run.state.journal.OverwriteCount, 3);
  EXPECT_EQ(setup->run.state.journal.OverwriteFolderNumber, 1);
  EXPECT_EQ(setup->Contents(kBackups + "\\1\\a.txt"), "OLD one");
  EXPECT_EQ(setup->Contents(kBackups + "\\1\\a.txt1"), "OLD two");
  EXPECT_EQ(setup->Contents(kBackups + "\\1\\a.txt12"), "OLD three");
  EXPECT_EQ(setup->Contents(kBackups + "\\1\\ovindex.dat"),
            "a.txt<TO>C:\\Shared\\a.txt\r\n"
            "a.txt1<TO>C:\\Shared\\two\\a.txt\r\n"
            "a.txt12<TO>C:\\Shared\\three\\a.txt\r\n");
  EXPECT_NE(setup->Attributes(kBackups + "\\1\\ovindex.dat") & attr::ReadOnly, 0u);
  EXPECT_NE(setup->Attributes(kBackups + "\\1") & attr::Hidden, 0u);
  EXPECT_NE(setup->Attributes(kBackups) & attr::Hidden, 0u);
  const std::string log = setup->Log();
  for (const char* line : {" - Make OverwriteFileBackups folder",
                           " - Start OverwriteFileBackups index file in folder 1",
                           " - Original file attributes: 1",
                           " - A file with that name already exists in the backup folder - renaming",
                           " - Close overwrite index file", " - Make overwrite index file read-only"}) {
    EXPECT_TRUE(Contains(log, line)) << line;
  }
}

TEST(OverwriteBackups, ASecondInstallationUsesTheNextNumberedFolder) {
  auto setup = ThreeReplacedFiles();
  ASSERT_EQ(setup->Copy(), std::nullopt);

  // The same package installed again replaces its own files.
  EXPECT_EQ(setup->Copy(), std::nullopt);

  EXPECT_EQ(setup->run.state.journal.OverwriteFolderNumber, 2);
  EXPECT_EQ(setup->Contents(kBackups + "\\2\\a.txt"), "NEW one");
  EXPECT_EQ(setup->Contents(kBackups + "\\1\\a.txt"), "OLD one");
  EXPECT_TRUE(Contains(setup->Log(), " - Make OverwriteFileBackups #2 folder"));
}

TEST(RollBack, PutsReplacedFilesBackAndRemovesWhatTheRunAdded) {
  CopyFixture setup({"docs\\*.txt<TO><PROGRAMFOLDER>\\docs\\en", "OVERWRITE:1",
                     "a.txt<TO>C:\\Shared\\a.txt"});
  setup.AddPayload("docs\\one.txt");
  setup.AddPayload("docs\\two.txt");
  setup.AddPayload("a.txt", "NEW");
  setup.PrepareInstallation();
  setup.computer.AddFile("C:\\Shared\\a.txt", "OLD");
  (void)setup.computer.files().SetAttributes("C:\\Shared\\a.txt", attr::Hidden);
  setup.computer.AddFile(setup.run.state.facts.TempFolder + "\\ZEBTEMP.GIF");
  ASSERT_EQ(setup.Copy(), std::nullopt);
  ASSERT_TRUE(setup.computer.Exists(setup.InProgram("docs\\en\\one.txt")));

  RollBack(setup.run);

  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("docs")));
  EXPECT_EQ(setup.Contents("C:\\Shared\\a.txt"), "OLD");
  EXPECT_FALSE(setup.computer.Exists(kBackups));
  EXPECT_FALSE(setup.computer.Exists(setup.run.state.facts.TempFolder + "\\ZEBTEMP.GIF"));
  EXPECT_TRUE(setup.computer.Exists(kProgramFolder));  // the interface did not make it
}

TEST(RollBack, WithoutReplacedFilesLeavesNoBackupFolderAndRemovesAMadeProgramFolder) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>\\bin\\app.exe"});
  setup.AddPayload("app.exe");
  setup.PrepareInstallation();
  setup.run.destination.ProgramPathMade = true;
  auto sequence = setup.computer.restorePoints().BeginRestorePoint("Test App Install", 0);
  ASSERT_TRUE(sequence.ok());
  setup.run.state.journal.RestorePointSequence = *sequence;
  ASSERT_EQ(setup.Copy(), std::nullopt);
  CloseLog(setup.run);
  (void)setup.computer.files().SetAttributes(setup.run.state.LogFilePath, attr::Normal);

  RollBack(setup.run);

  EXPECT_FALSE(setup.computer.Exists(kBackups));
  EXPECT_FALSE(setup.computer.Exists(kProgramFolder)) << setup.computer.DescribeFiles();
  ASSERT_EQ(setup.computer.RestorePointRecords().size(), 1u);
  EXPECT_EQ(setup.computer.RestorePointRecords()[0].state, sim::RestorePointState::Removed);
}

TEST(RollBack, KeepsABackupThatCouldNotBePutBack) {
  CopyFixture setup({"OVERWRITE:1", "a.txt<TO>C:\\Shared\\a.txt"});
  setup.AddPayload("a.txt", "NEW");
  setup.PrepareInstallation();
  setup.computer.AddFile("C:\\Shared\\a.txt", "OLD");
  ASSERT_EQ(setup.Copy(), std::nullopt);
  setup.computer.SetFileInUse("C:\\Shared\\a.txt");

  RollBack(setup.run);

  EXPECT_EQ(setup.Contents(kBackups + "\\1\\a.txt"), "OLD");
  EXPECT_TRUE(setup.computer.Exists(kBackups + "\\1\\ovindex.dat"));
}

TEST(RollBack, AFileInUseGoesAtTheNextRestartWithTheFolderHoldingIt) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>\\bin\\app.exe"});
  setup.AddPayload("app.exe");
  setup.PrepareInstallation();
  ASSERT_EQ(setup.Copy(), std::nullopt);
  setup.computer.SetFileInUse(setup.InProgram("bin\\app.exe"));

  RollBack(setup.run);
  ASSERT_TRUE(setup.computer.Exists(setup.InProgram("bin\\app.exe")));
  setup.computer.Restart();

  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("bin"))) << setup.computer.DescribeFiles();
}

}  // namespace
}  // namespace zeb
