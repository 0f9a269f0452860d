// The one undo of installed files and created folders, as roll-back and the
// uninstaller use it: files whatever their attributes, a file in use at the
// next restart, folders only when empty and deepest first.
#include "engine/undo_installed_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace zeb::testing {
namespace {

namespace attr = platform::attributes;

struct FileCase {
  const char* name;
  sim::WindowsVersion windows = sim::WindowsVersion::WindowsXP;
  std::uint32_t attributes = attr::Normal;
  bool inUse = false;
  bool schedulingFails = false;  // WinInit.ini cannot be written
  // expected
  bool atRestart = false;
  bool failed = false;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class RemoveInstalledFileCase : public ::testing::TestWithParam<FileCase> {};

TEST_P(RemoveInstalledFileCase, RemovesItNowOrAtTheRestart) {
  const FileCase& c = GetParam();
  EngineRun setup(sim::MakeProfile(c.windows));
  const std::string file = setup.InProgram("app.exe");
  setup.computer.AddFile(file, "APP");
  (void)setup.computer.files().SetAttributes(file, c.attributes);
  if (c.inUse) setup.computer.SetFileInUse(file);
  if (c.schedulingFails) setup.computer.FailNthWrite(1, platform::OsError::AccessDenied);

  FileUndo undo;
  RemoveInstalledFile(setup.run, file, undo);

  const bool staysNow = c.inUse;
  EXPECT_EQ(setup.computer.Exists(file), staysNow);
  EXPECT_EQ(undo.removedAtRestart,
            c.atRestart ? std::vector<std::string>{file} : std::vector<std::string>{});
  EXPECT_EQ(undo.failed, c.failed);
  // A file that stays keeps its attributes.
  if (staysNow) {
    EXPECT_EQ(setup.computer.files().GetAttributes(file).value_or(0), c.attributes);
  }

  setup.computer.Restart();
  EXPECT_EQ(setup.computer.Exists(file), c.failed) << setup.computer.DescribeFiles();
}

INSTANTIATE_TEST_SUITE_P(
    UndoInstalledFiles, RemoveInstalledFileCase,
    ::testing::Values(
        FileCase{.name = "Plain"},
        FileCase{.name = "ReadOnlyAndHidden", .attributes = attr::ReadOnly | attr::Hidden},
        FileCase{.name = "InUse", .inUse = true, .atRestart = true},
        FileCase{.name = "InUseAndReadOnly",
                 .attributes = attr::ReadOnly,
                 .inUse = true,
                 .atRestart = true},
        FileCase{.name = "InUseOnWindows98",
                 .windows = sim::WindowsVersion::Windows98,
                 .inUse = true,
                 .atRestart = true},
        FileCase{.name = "InUseAndNotEvenAtTheRestart",
                 .windows = sim::WindowsVersion::Windows98,
                 .attributes = attr::Hidden,
                 .inUse = true,
                 .schedulingFails = true,
                 .failed = true}),
    [](const ::testing::TestParamInfo<FileCase>& param) { return std::string(param.param.name); });

TEST(UndoInstalledFiles, AFileAlreadyGoneOrAFolderIsPassedOver) {
  EngineRun setup;
  const std::string folder = setup.InProgram("docs");
  setup.computer.AddFolder(folder);

  FileUndo undo;
  RemoveInstalledFile(setup.run, setup.InProgram("gone.txt"), undo);
  RemoveInstalledFile(setup.run, folder, undo);

  EXPECT_TRUE(setup.computer.Exists(folder));
  EXPECT_TRUE(undo.removedAtRestart.empty());
  EXPECT_FALSE(undo.failed);
}

// Folders below the program folder, in the order the list gives them; the
// files left in them; whether the first of those files is in use.
struct FolderCase {
  const char* name;
  std::vector<std::string> created = {};
  std::vector<std::string> files = {};
  bool firstFileInUse = false;
  // expected, in the order tried
  std::vector<std::string> stayNow = {};
  std::vector<std::string> stayAfterRestart = {};
};

TEST(UndoInstalledFiles, RemovesCreatedFoldersDeepestFirstAndOnlyWhenEmpty) {
  const FolderCase cases[] = {
      {.name = "nested, parents first, letters in other cases",
       .created = {"docs", "Docs\\en", "docs\\EN\\x", "bin"}},
      {.name = "something left in one",
       .created = {"docs", "docs\\en", "bin"},
       .files = {"docs\\en\\notes.txt"},
       .stayNow = {"docs\\en", "docs"},
       .stayAfterRestart = {"docs\\en", "docs"}},
      {.name = "a file going at the restart",
       .created = {"docs", "docs\\en"},
       .files = {"docs\\en\\app.exe"},
       .firstFileInUse = true,
       .stayNow = {"docs\\en", "docs"}},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRun setup;
    std::vector<std::string> created;
    for (const std::string& folder : c.created) {
      created.push_back(setup.InProgram(folder));
      setup.computer.AddFolder(created.back());
      (void)setup.computer.files().SetAttributes(created.back(), attr::ReadOnly | attr::Hidden);
    }
    for (const std::string& file : c.files) setup.computer.AddFile(setup.InProgram(file));
    FileUndo undo;
    if (c.firstFileInUse) {
      setup.computer.SetFileInUse(setup.InProgram(c.files[0]));
      RemoveInstalledFile(setup.run, setup.InProgram(c.files[0]), undo);
    }

    const std::vector<std::string> staying = RemoveCreatedFolders(setup.run, created, undo);

    std::vector<std::string> expected;
    for (const std::string& folder : c.stayNow) expected.push_back(setup.InProgram(folder));
    EXPECT_EQ(staying, expected);
    for (const std::string& folder : expected) {
      EXPECT_EQ(setup.computer.files().GetAttributes(folder).value_or(0),
                attr::Directory | attr::ReadOnly | attr::Hidden)
          << folder;
    }
    setup.computer.Restart();
    for (const std::string& folder : c.created) {
      const bool stays = std::find(c.stayAfterRestart.begin(), c.stayAfterRestart.end(), folder) !=
                         c.stayAfterRestart.end();
      EXPECT_EQ(setup.computer.Exists(setup.InProgram(folder)), stays)
          << folder << "\n" << setup.computer.DescribeFiles();
    }
  }
}

}  // namespace
}  // namespace zeb::testing
