// The <INSTALL> section: sources below the setup folder, completed targets,
// error and overwrite modes, and the lines that stop the run.
#include <gtest/gtest.h>

#include "copy_fixture.h"

namespace zeb {
namespace {

using testing::Contains;
using testing::CopyFixture;

TEST(ParseInstallSection, CompletesSourcesAndTargetsAndCarriesTheModes) {
  CopyFixture setup({
      "app.exe<TO><PROGRAMFOLDER>",
      "ERRORGENERATE:0",
      "docs\\*.txt<TO><PROGRAMFOLDER>\\docs",
      "OVERWRITE:1",
      "data\\*.*<RECURSIVE><TO><PROGRAMFOLDER>\\data",
      "errorgenerate:2",
      "  \\a.cfg <to> <PROGRAMFOLDER>\\b.cfg  ",
      "ZEBInternetUpdater.exe<TO><PROGRAMFOLDER>",
      "lib\\*.dll<TO><PROGRAMFOLDER>\\bin\\",
      "OVERWRITE:x",
      "free text is ignored",
  });
  const RunState& state = setup.run.state;
  const std::string s = setup.SetupFolder();
  const std::vector<InstallEntry> expected = {
      {"", "", 1, 0},  // the uninstaller's place
      {s + "\\app.exe", "<PROGRAMFOLDER>\\app.exe", 1, 0},
      {s + "\\docs\\*.txt", "<PROGRAMFOLDER>\\docs\\*.txt", 0, 0},
      {s + "\\data\\*.*<RECURSIVE>", "<PROGRAMFOLDER>\\data\\*.*", 0, 1},
      {s + "\\a.cfg", "<PROGRAMFOLDER>\\b.cfg", 2, 1},
      {s + "\\lib\\*.dll", "<PROGRAMFOLDER>\\bin\\*.dll", 2, 1},
  };
  EXPECT_EQ(state.InstallEntries, expected);
  EXPECT_EQ(state.UninstallerEntry, 1u);

  setup.run.destination.ProgramPath = "C:\\P";
  ExpandProgramFolder(setup.run);
  EXPECT_EQ(state.InstallEntries[1].Target, "C:\\P\\app.exe");
  EXPECT_EQ(state.InstallEntries[3].Target, "C:\\P\\data\\*.*");
}

TEST(InstallTarget, AppendsTheSourceNameOnlyToFolders) {
  struct Case {
    const char* sourceName;
    const char* destination;
    const char* target;
  };
  const Case cases[] = {
      {"app.exe", "<PROGRAMFOLDER>", "<PROGRAMFOLDER>\\app.exe"},
      {"app.exe", "C:\\Tools\\tool.exe", "C:\\Tools\\tool.exe"},
      {"*.txt", "C:\\Docs", "C:\\Docs\\*.txt"},
      {"*.txt", "C:\\Docs\\", "C:\\Docs\\*.txt"},
      {"*.txt", "C:\\Docs\\*.doc", "C:\\Docs\\*.doc"},
      {"app.exe", "plainname", "plainname"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    EXPECT_EQ(InstallTarget(c.sourceName, c.destination), c.target);
  }
}

TEST(ParseInstallSection, StopsTheRunOnASectionWithoutCopyLinesOrAPatternIntoTheSystemFolder) {
  struct Case {
    const char* line;
    const char* notice;
  };
  const Case cases[] = {
      {"OVERWRITE:1", "The Setup definition file is missing some of the values it needs."},
      {"*.*<TO><SYSTEMFOLDER>", "You cannot use multi-file copy lines (i.e. *.*) with files going "
                                "into the System folder."},
      {"x\\*.dll<TO><SYSTEMFOLDER32BIT>", "You cannot use multi-file copy lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CopyFixture setup({c.line});
    EXPECT_TRUE(Contains(setup.Transcript(), c.notice)) << setup.Transcript();
    EXPECT_TRUE(setup.run.state.InstallEntries.empty() || setup.run.state.InstallEntries.size() == 1);
  }
}

TEST(AddInstallEntry, AppendsWithErrorsIgnoredAndNoOverwrite) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
  AddInstallEntry(setup.run, "C:\\Setup\\Setup.exe", "C:\\P\\zebexec.dat");
  EXPECT_EQ(setup.run.state.InstallEntries.back(),
            (InstallEntry{"C:\\Setup\\Setup.exe", "C:\\P\\zebexec.dat", 0, 0}));
}

}  // namespace
}  // namespace zeb
