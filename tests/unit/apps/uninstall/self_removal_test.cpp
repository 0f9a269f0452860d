// The uninstaller's last step on the simulated computer: its copy in the
// temporary folder, started with the cleaning switch, removes the program
// file and the folders that are empty once the uninstaller has ended.
#include <gtest/gtest.h>

#include "apps/uninstall/cleaner.h"
#include "apps/uninstall/self_removal.h"
#include "platform/sim/computer.h"

namespace zeb::uninstall {
namespace {

constexpr const char* kProgramFolder = "C:\\Program Files\\My App";
constexpr const char* kUninstaller = "C:\\Program Files\\My App\\ZEBUninstaller.exe";

sim::Profile ProgramProfile(const std::string& program, const std::string& arguments) {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  profile.executablePath = program;
  profile.commandArguments = arguments;
  return profile;
}

class SelfRemovalTest : public testing::Test {
 protected:
  explicit SelfRemovalTest(const std::string& program = kUninstaller,
                           const std::string& arguments = "\"C:\\Program Files\\My App\\ZEBun.dat\" /AUTO")
      : computer(ProgramProfile(program, arguments)) {
    computer.AddFile(kUninstaller, "MZ uninstaller");
    computer.AddFolder(std::string(kProgramFolder) + "\\Data");
  }

  // As the program sees it (GetTempPath's form), without the trailing backslash.
  std::string Temp() {
    std::string temp = computer.files().TempFolder().value();
    if (temp.ends_with("\\")) temp.pop_back();
    return temp;
  }
  std::uint32_t UninstallerId() { return computer.processes().CurrentProcessId(); }
  // The private folder the copy waits in: the simulated computer numbers
  // them, from ZEB-1 on.
  std::string CopyFolder(int number = 1) { return Temp() + "\\ZEB-" + std::to_string(number); }
  std::string CopyPath(int number = 1) {
    return CopyFolder(number) + "\\ZEBClean" + std::to_string(UninstallerId()) + ".exe";
  }
  bool Pending(const std::string& path) const {
    for (const sim::PendingRename& rename : computer.PendingRenames()) {
      if (rename.source == path && rename.target.empty()) return true;
    }
    return false;
  }

  sim::Computer computer;
};

TEST_F(SelfRemovalTest, StartsAQuotedCopyFromAPrivateFolderOfTheTemporaryFolder) {
  CleanerSelfRemoval removal(computer);
  removal.RemoveAfterExit(kUninstaller, {std::string(kProgramFolder) + "\\Data", kProgramFolder});

  EXPECT_EQ(computer.FileContents(CopyPath()), "MZ uninstaller");
  ASSERT_EQ(computer.StartedProcesses().size(), 1u);
  const sim::StartedProcess& started = computer.StartedProcesses().front();
  EXPECT_EQ(started.commandLine, "\"" + CopyPath() + "\" /ZEBCLEAN:" +
                                     std::to_string(UninstallerId()) +
                                     " \"C:\\Program Files\\My App\\ZEBUninstaller.exe\""
                                     " \"C:\\Program Files\\My App\\Data\""
                                     " \"C:\\Program Files\\My App\"");
  EXPECT_EQ(started.workingFolder, Temp());
  // Nothing is removed before the copy runs.
  EXPECT_TRUE(computer.Exists(kUninstaller));
}

TEST_F(SelfRemovalTest, TheCopyRemovesTheProgramAndTheEmptiedFolders) {
  // The copy runs as the uninstaller program does: a cleaning command runs
  // the cleaner. (The simulated computer runs it at once, while the
  // uninstaller still runs; it cannot wait for that end.)
  computer.RegisterProgram(CopyPath(), [](sim::Computer& c, const std::string&) {
    auto order = ReadCleanUpArguments(c.resources().CommandArguments());
    EXPECT_TRUE(order);
    return order ? RunCleaner(c, *order) : 99u;
  });
  // Only its behaviour stays registered.
  (void)computer.files().DeleteFile(CopyPath());
  (void)computer.files().RemoveFolder(CopyFolder());
  // The uninstaller's current folder would hold the program folder; on
  // Windows the uninstaller has ended before the cleaner goes on.
  ASSERT_TRUE(computer.files().SetCurrentFolder("C:\\"));

  CleanerSelfRemoval removal(computer);
  removal.RemoveAfterExit(kUninstaller, {std::string(kProgramFolder) + "\\Data", kProgramFolder});

  ASSERT_EQ(computer.StartedProcesses().size(), 1u);
  EXPECT_EQ(computer.StartedProcesses().front().exitCode, 0u);
  EXPECT_FALSE(computer.Exists(kUninstaller));
  EXPECT_FALSE(computer.Exists(kProgramFolder));
  // The copy goes at the next restart, and its folder after it (the renames
  // are kept in long form).
  EXPECT_TRUE(Pending(computer.files().GetLongPathName(CopyPath()).value()));
  EXPECT_TRUE(Pending(computer.files().GetLongPathName(CopyFolder()).value()));
}

// A folder that is already there (another process may have prepared it) is
// never used.
TEST_F(SelfRemovalTest, AFolderThatWasThereIsNotUsed) {
  computer.AddFile(CopyPath(1), "planted");
  CleanerSelfRemoval removal(computer);
  removal.RemoveAfterExit(kUninstaller, {});
  EXPECT_EQ(computer.FileContents(CopyPath(2)), "MZ uninstaller");
  EXPECT_EQ(computer.FileContents(CopyPath(1)), "planted");
  ASSERT_EQ(computer.StartedProcesses().size(), 1u);
  EXPECT_TRUE(computer.StartedProcesses().front().commandLine.starts_with("\"" + CopyPath(2)));
}

TEST_F(SelfRemovalTest, WithoutItsProgramFileNothingIsStarted) {
  CleanerSelfRemoval removal(computer);
  removal.RemoveAfterExit("C:\\Program Files\\My App\\Gone.exe", {kProgramFolder});
  EXPECT_TRUE(computer.StartedProcesses().empty());
  EXPECT_FALSE(computer.Exists(CopyFolder()));
}

// The cleaner alone, as a copy of the uninstaller elsewhere.
constexpr const char* kCleaner = "C:\\Cleaner\\ZEBClean8.exe";

class CleanerTest : public SelfRemovalTest {
 protected:
  CleanerTest() : SelfRemovalTest(kCleaner, "/ZEBCLEAN:8") { computer.AddFile(kCleaner, "MZ"); }
  std::string Folder(const std::string& name) { return std::string(kProgramFolder) + "\\" + name; }
};

TEST_F(CleanerTest, RemovesEmptyFoldersDeepestFirstAndKeepsTheRest) {
  computer.AddFolder(Folder("Data\\Deep\\Deeper"));
  computer.AddFile(Folder("Keep\\user notes.txt"), "mine");
  // Given parents first: the cleaner still removes the children before them.
  CleanUpOrder order{0, kUninstaller,
                     {kProgramFolder, Folder("Data"), Folder("Data\\Deep"),
                      Folder("Data\\Deep\\Deeper"), Folder("Keep")}};
  EXPECT_EQ(RunCleaner(computer, order), 0u);
  EXPECT_FALSE(computer.Exists(kUninstaller));
  EXPECT_FALSE(computer.Exists(Folder("Data")));
  EXPECT_TRUE(computer.Exists(Folder("Keep\\user notes.txt")));
  EXPECT_TRUE(computer.Exists(kProgramFolder));
  EXPECT_TRUE(Pending(kCleaner));
  EXPECT_FALSE(Pending(kUninstaller));
}

TEST_F(CleanerTest, AProgramFileStillInUseGoesAtTheNextRestart) {
  computer.SetFileInUse(kUninstaller);
  CleanUpOrder order{0, kUninstaller, {kProgramFolder}};
  EXPECT_EQ(RunCleaner(computer, order), 0u);
  EXPECT_TRUE(computer.Exists(kUninstaller));
  EXPECT_TRUE(computer.Exists(kProgramFolder));
  EXPECT_TRUE(Pending(kUninstaller));
}

TEST_F(CleanerTest, AReadOnlyProgramFileIsDeletedToo) {
  ASSERT_TRUE(computer.files().SetAttributes(kUninstaller, platform::attributes::ReadOnly));
  EXPECT_EQ(RunCleaner(computer, CleanUpOrder{0, kUninstaller, {}}), 0u);
  EXPECT_FALSE(computer.Exists(kUninstaller));
}

}  // namespace
}  // namespace zeb::uninstall
