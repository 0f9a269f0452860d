// The folder primitives: creating a path level by level and listing a tree.
#include <gtest/gtest.h>

#include "copy_fixture.h"
#include "platform/sim/computer.h"

namespace zeb {
namespace {

using testing::CopyFixture;

TEST(CreateFolderPath, CreatesAndRecordsOnlyTheMissingLevels) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
  setup.computer.AddFolder("C:\\Base");

  for (bool doNotRecord : {false, true}) {
    FolderPathMade made =
        CreateFolderPath(setup.run, doNotRecord ? "C:\\Base\\A\\B2" : "C:\\Base\\A\\B\\C", 0, false,
                         doNotRecord, false, 0);
    EXPECT_FALSE(made.error.has_value());
    EXPECT_TRUE(made.folderMade) << doNotRecord;
  }
  // A folder that is there already is not made again.
  EXPECT_FALSE(CreateFolderPath(setup.run, "C:\\Base\\A", 0, false, false, false, 0).folderMade);

  EXPECT_TRUE(setup.computer.Exists("C:\\Base\\A\\B\\C"));
  EXPECT_TRUE(setup.computer.Exists("C:\\Base\\A\\B2"));
  const std::vector<std::string> recorded = {"C:\\Base\\A\\B\\C", "C:\\Base\\A\\B", "C:\\Base\\A"};
  EXPECT_EQ(setup.run.state.journal.CreatedFolders, recorded);  // deepest first until sorted
  SortCreatedFolders(setup.run.state.journal.CreatedFolders);
  EXPECT_EQ(setup.run.state.journal.CreatedFolders,
            (std::vector<std::string>{"C:\\Base\\A", "C:\\Base\\A\\B", "C:\\Base\\A\\B\\C"}));
}

TEST(CreateFolderPath, ReportsTheFirstErrorUnlessErrorsAreIgnored) {
  std::string deep = "C:\\D";
  for (int n = 0; n < 50; ++n) deep += "\\L";
  struct Case {
    const char* name;
    std::string path;
    bool ignore;
    bool refuseCreation;
    bool result;
    int number;
  };
  const Case cases[] = {
      {"refused", "C:\\X\\Y", false, true, false, 70},
      {"refused, ignored", "C:\\X\\Y", true, true, true, 0},
      {"more than 50 levels", deep, false, false, false, 76},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
    if (c.refuseCreation) setup.computer.FailNthFolderCreation(1, platform::OsError::AccessDenied);
    FolderPathMade made = CreateFolderPath(setup.run, c.path, 0, c.ignore, false, false, 0);
    const std::optional<RunTimeError>& error = made.error;
    EXPECT_EQ(!error, c.result);
    EXPECT_FALSE(made.folderMade);
    EXPECT_EQ(error ? error->number : 0, c.number);
  }
}

TEST(ListFolderTree, ListsFoldersAndMatchingFilesOfTheWholeTree) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
  for (const char* file : {"C:\\T\\a.txt", "C:\\T\\b.doc", "C:\\T\\S\\c.TXT", "C:\\T\\S\\U\\d.txt",
                           "C:\\T\\_$BACKUPS$_\\e.txt"}) {
    setup.computer.AddFile(file);
  }
  std::vector<std::string> items = {"kept"};
  ListFolderTree(setup.run, "C:\\T", "*.txt", FolderTreeItems::Files, true, true, items);
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<std::string>{"C:\\T\\S\\U\\d.txt", "C:\\T\\S\\c.TXT",
                                             "C:\\T\\_$BACKUPS$_\\e.txt", "C:\\T\\a.txt", "kept"}));

  ListFolderTree(setup.run, "C:\\T", "*.*", FolderTreeItems::Folders, true, false, items, true);
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<std::string>{"C:\\T\\S", "C:\\T\\S\\U", "C:\\T\\_$BACKUPS$_"}));
}

TEST(FolderTreeNameMatches, FollowsThePrefixAndExtensionRule) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"anything", "*.*", true},        {"read.TXT", "*.txt", true},
      {"read.txt.bak", "*.txt", true},  {"readtxt", "*.txt", false},
      {"log1.txt", "log*.txt", true},   {"old.txt", "log*.txt", false},
      {"app.dll", "app*.*", true},      {"lib.dll", "app*.*", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.pattern);
    EXPECT_EQ(FolderTreeNameMatches(c.name, c.pattern), c.matches);
  }
}

}  // namespace
}  // namespace zeb
