// The one undo of an overwrite backup, as roll-back and the uninstaller use
// it: files put back, a file in use put back at the restart, a backup that
// cannot be put back kept with its index.
#include "engine/undo_backups.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backup_store.h"
#include "engine_fixture.h"

namespace zeb::testing {
namespace {

namespace attr = platform::attributes;

const std::string kFirst = "C:\\Shared\\a.txt";
// The index holds it in ANSI: the euro sign is one byte, 0x80, in code page 1252.
const std::string kSecond = "C:\\Shared\\\xE2\x82\xAC\\a.txt";

// Backup folder 1 as the file phase leaves it: two backups of files named
// a.txt, a read-only index whose last line lacks its CR LF and whose second
// separator is lower-case, the folders hidden; the replaced files hold the
// new contents.
struct BackedUp : EngineRun {
  explicit BackedUp(sim::WindowsVersion windows) : EngineRun(sim::MakeProfile(windows)) {
    const std::string& program = run.destination.ProgramPath;
    folder = OverwriteBackupFolder(program, 1);
    index = OverwriteIndexPath(program, 1);
    computer.AddFile(kFirst, "NEW");
    computer.AddFile(kSecond, "NEW");
    computer.AddFile(folder + "\\a.txt", "OLD one");
    computer.AddFile(folder + "\\a.txt1", "OLD two");
    computer.AddFile(index, "a.txt<TO>" + kFirst +
                                "\r\nnot an entry\r\na.txt1<to>C:\\Shared\\\x80\\a.txt");
    (void)computer.files().SetAttributes(index, attr::ReadOnly);
    (void)computer.files().SetAttributes(folder, attr::Hidden);
    (void)computer.files().SetAttributes(OverwriteBackupsFolder(program), attr::Hidden);
  }
  std::string folder;
  std::string index;
};

struct UndoCase {
  const char* name;
  sim::WindowsVersion windows = sim::WindowsVersion::WindowsXP;
  bool firstInUse = false;
  bool firstBackupGone = false;  // put back at an earlier restart
  bool schedulingFails = false;  // WinInit.ini cannot be written
  // expected
  const char* firstNow = "OLD one";
  const char* firstAfterRestart = "OLD one";
  bool backAtRestart = false;
  bool failed = false;
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

class RestoreOverwrittenFilesCase : public ::testing::TestWithParam<UndoCase> {};

TEST_P(RestoreOverwrittenFilesCase, PutsBackWhatItCanAndKeepsWhatItCannot) {
  const UndoCase& c = GetParam();
  BackedUp setup(c.windows);
  if (c.firstBackupGone) {
    (void)setup.computer.files().DeleteFile(setup.folder + "\\a.txt");
    setup.computer.AddFile(kFirst, "OLD one");
  }
  if (c.firstInUse) setup.computer.SetFileInUse(kFirst);
  // The copy's second way (reading and writing the file) is the first write.
  if (c.schedulingFails) setup.computer.FailNthWrite(2, platform::OsError::AccessDenied);

  BackupUndo undo = RestoreOverwrittenFiles(setup.run, setup.run.destination.ProgramPath, 1, {});

  EXPECT_EQ(setup.computer.FileContents(kFirst), c.firstNow);
  EXPECT_EQ(setup.computer.FileContents(kSecond), "OLD two");
  EXPECT_FALSE(setup.computer.Exists(setup.folder + "\\a.txt1"));
  EXPECT_EQ(undo.failed, c.failed);
  EXPECT_EQ(undo.backAtRestart, c.backAtRestart ? std::vector<std::string>{kFirst}
                                                 : std::vector<std::string>{});
  // A backup that is not back keeps its index and folder.
  const bool kept = c.firstInUse;
  EXPECT_EQ(setup.computer.FileContents(setup.folder + "\\a.txt"),
            kept ? std::optional<std::string>("OLD one") : std::nullopt);
  EXPECT_EQ(setup.computer.Exists(setup.index), kept);
  EXPECT_EQ(setup.computer.Exists(OverwriteBackupsFolder(setup.run.destination.ProgramPath)), kept)
      << setup.computer.DescribeFiles();

  setup.computer.SetFileInUse(kFirst, false);
  setup.computer.Restart();
  EXPECT_EQ(setup.computer.FileContents(kFirst), c.firstAfterRestart);
}

INSTANTIATE_TEST_SUITE_P(
    UndoBackups, RestoreOverwrittenFilesCase,
    ::testing::Values(
        UndoCase{.name = "AllBack"},
        UndoCase{.name = "BackupAlreadyBack", .firstBackupGone = true},
        UndoCase{.name = "InUse",
                 .firstInUse = true,
                 .firstNow = "NEW",
                 .backAtRestart = true},
        UndoCase{.name = "InUseOnWindows98",
                 .windows = sim::WindowsVersion::Windows98,
                 .firstInUse = true,
                 .firstNow = "NEW",
                 .backAtRestart = true},
        UndoCase{.name = "InUseAndNotEvenAtTheRestart",
                 .windows = sim::WindowsVersion::Windows98,
                 .firstInUse = true,
                 .schedulingFails = true,
                 .firstNow = "NEW",
                 .firstAfterRestart = "NEW",
                 .failed = true}),
    [](const ::testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.name); });

// Roll-back undoes nothing when the index is gone; the uninstaller still
// removes what is left empty. Roll-back leaves "OverwriteFileBackups" to an
// earlier installation unless its own folder was the first.
TEST(UndoBackups, RulesOfRollBackAndTheUninstaller) {
  struct Case {
    const char* name;
    int number;
    bool withIndex;
    OverwriteUndoRules rules;
    bool folderStays;
    bool parentStays;
  };
  constexpr OverwriteUndoRules kRollBack{.needWritableIndex = true,
                                         .parentOnlyWithFolderOne = true};
  const Case cases[] = {
      {"uninstaller, no index", 2, false, {}, false, false},
      {"roll-back, no index", 2, false, kRollBack, true, true},
      {"roll-back, folder 2", 2, true, kRollBack, false, true},
      {"roll-back, folder 1", 1, true, kRollBack, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRun setup;
    const std::string& program = setup.run.destination.ProgramPath;
    setup.computer.AddFolder(OverwriteBackupFolder(program, c.number));
    if (c.withIndex) setup.computer.AddFile(OverwriteIndexPath(program, c.number));

    BackupUndo undo = RestoreOverwrittenFiles(setup.run, program, c.number, c.rules);

    EXPECT_FALSE(undo.failed);
    EXPECT_EQ(setup.computer.Exists(OverwriteBackupFolder(program, c.number)), c.folderStays);
    EXPECT_EQ(setup.computer.Exists(OverwriteBackupsFolder(program)), c.parentStays);
  }
}

}  // namespace
}  // namespace zeb::testing
