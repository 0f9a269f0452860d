// The file phase on the simulated computer: what lands where, what is
// recorded for the roll-back and the uninstaller, and what the log says.
#include <gtest/gtest.h>

#include "copy_fixture.h"
#include "definition/install_section.h"
#include "engine/progress_steps.h"
#include "platform/sim/computer.h"

namespace zeb {
namespace {

using testing::Contains;
using testing::CopyFixture;
using testing::kProgramFolder;

namespace attr = platform::attributes;

TEST(CopyFiles, CopiesSingleFilesPatternsAndTreesAndRecordsThem) {
  CopyFixture setup({
      "app.exe<TO><PROGRAMFOLDER>",
      "docs\\*.txt<TO><PROGRAMFOLDER>\\docs",
      "data\\*.*<RECURSIVE><TO><PROGRAMFOLDER>\\data",
      "a.cfg<TO><PROGRAMFOLDER>\\conf\\b.cfg",
  });
  setup.AddPayload("app.exe", "APP");
  setup.AddPayload("docs\\read.txt", "READ");
  setup.AddPayload("docs\\skip.doc");
  setup.AddPayload("data\\top.bin", "TOP");
  setup.AddPayload("data\\Sub\\deep\\leaf.bin", "LEAF");
  setup.computer.AddFolder(setup.SetupFolder() + "\\data\\Empty");
  setup.AddPayload("a.cfg", "CFG");
  setup.PrepareInstallation();

  EXPECT_EQ(setup.Copy(), std::nullopt);

  const RunState& state = setup.run.state;
  EXPECT_EQ(setup.Contents(setup.InProgram("app.exe")), "APP");
  EXPECT_EQ(setup.Contents(setup.InProgram("docs\\read.txt")), "READ");
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("docs\\skip.doc")));
  EXPECT_EQ(setup.Contents(setup.InProgram("data\\top.bin")), "TOP");
  EXPECT_EQ(setup.Contents(setup.InProgram("data\\Sub\\deep\\leaf.bin")), "LEAF");
  EXPECT_TRUE(setup.computer.Exists(setup.InProgram("data\\Empty")));
  EXPECT_EQ(setup.Contents(setup.InProgram("conf\\b.cfg")), "CFG");
  // The uninstaller is placed but is no installed file; its temporary copy goes.
  EXPECT_EQ(setup.Contents(state.UninstallerTarget), "uninstaller");
  EXPECT_FALSE(setup.computer.Exists(state.UninstallerTempCopy));

  const std::vector<std::string> installed = {
      setup.InProgram("app.exe"), setup.InProgram("docs\\read.txt"),
      setup.InProgram("data\\top.bin"), setup.InProgram("data\\Sub\\deep\\leaf.bin"),
      setup.InProgram("conf\\b.cfg")};
  EXPECT_EQ(state.journal.InstalledFiles, installed);
  const std::vector<std::string> created = {
      setup.InProgram("conf"), setup.InProgram("data"), setup.InProgram("data\\Empty"),
      setup.InProgram("data\\Sub"), setup.InProgram("data\\Sub\\deep"), setup.InProgram("docs")};
  EXPECT_EQ(state.journal.CreatedFolders, created);
  // A pattern entry's target becomes its destination folder and pattern.
  EXPECT_EQ(state.InstallEntries[2].Target, setup.InProgram("docs\\*.txt"));
  EXPECT_EQ(state.InstallEntries[3].Target, setup.InProgram("data\\*.*"));
  EXPECT_EQ(state.ProgressStepsTaken, 11);

  const std::string log = setup.Log();
  for (const std::string& line : std::vector<std::string>{
           " - VersionInfo object initiated",
           " - Start looping through files to install",
           " - Processing file (ERROR MODE 1): " + setup.SetupFolder() + "\\app.exe<TO>" +
               setup.InProgram("app.exe"),
           " - This is the uninstall file",
           " - Uninstall file does not already exist",
           " - Removing source uninstall file",
           " - Multiple files detected to be copied RECURSIVELY",
           " - Multiple files detected to be copied (non-recursive)",
           " - Creating target folder: " + setup.InProgram("data\\Sub\\deep"),
           " - Copy file: " + setup.SetupFolder() + "\\docs\\read.txt<TO>" +
               setup.InProgram("docs\\read.txt"),
           " - The target folder does not exist",
           " - File copied successfully",
       }) {
    EXPECT_TRUE(Contains(log, line)) << line << "\n" << log;
  }
}

TEST(CopyFiles, AFileAlreadyInTheProgramFolderStopsBeforeAnythingIsCopied) {
  struct Case {
    const char* name;
    std::int16_t silentLevel;
    bool notice;
    bool returnFile;
  };
  const Case cases[] = {{"interactive", 0, true, false},
                        {"silent", 1, false, false},
                        {"very silent", 2, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyFixture setup({"first.exe<TO><PROGRAMFOLDER>", "app.exe<TO><PROGRAMFOLDER>"});
    setup.AddPayload("first.exe");
    setup.AddPayload("app.exe", "NEW");
    setup.PrepareInstallation();
    setup.computer.AddFile(setup.InProgram("app.exe"), "OLD");
    setup.run.state.SilentLevel = c.silentLevel;

    EXPECT_EQ(setup.Copy(), std::nullopt);

    EXPECT_TRUE(setup.run.state.FilesExistAbort);
    EXPECT_FALSE(setup.computer.Exists(setup.InProgram("first.exe")));
    EXPECT_EQ(setup.Contents(setup.InProgram("app.exe")), "OLD");
    EXPECT_EQ(Contains(setup.Transcript(), "One or more of the files that need to be installed "
                                           "already exist"),
              c.notice);
    EXPECT_EQ(setup.computer.Exists(setup.run.state.facts.TempFolder + "\\zebreturnerror.dat"),
              c.returnFile);
  }
}

TEST(CopyFiles, APatternMatchInTheProgramFolderStopsDuringTheCopyAndRollsBack) {
  CopyFixture setup({"first.exe<TO><PROGRAMFOLDER>\\bin\\first.exe",
                     "docs\\*.*<TO><PROGRAMFOLDER>\\docs", "last.exe<TO><PROGRAMFOLDER>"});
  setup.AddPayload("first.exe");
  setup.AddPayload("docs\\a.txt");
  setup.AddPayload("docs\\b.txt", "NEW");
  setup.AddPayload("last.exe");
  setup.PrepareInstallation();
  setup.computer.AddFile(setup.InProgram("docs\\b.txt"), "OLD");

  EXPECT_EQ(setup.Copy(), std::nullopt);

  EXPECT_TRUE(setup.run.state.FilesExistAbort);
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("bin")));
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("docs\\a.txt")));
  EXPECT_EQ(setup.Contents(setup.InProgram("docs\\b.txt")), "OLD");
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("last.exe")));
  EXPECT_TRUE(Contains(setup.Log(), " - File: " + setup.InProgram("docs\\b.txt") +
                                        " already exists in program folder - we're going to "
                                        "abort and bring up message."));
  EXPECT_TRUE(Contains(setup.Transcript(), "already exist"));
}

TEST(CopyFiles, InAFolderJustMadeTheShortNameOfAFileCopiedIntoItIsTakenAsThere) {
  // The source's own short names differ, as a file of that name was there first.
  CopyFixture setup({"docs\\*.*<TO><PROGRAMFOLDER>\\docs"});
  setup.AddPayload("docs\\LONGFI~1.TXT", "SHORT");
  setup.AddPayload("docs\\LongFileName.txt", "LONG");
  setup.PrepareInstallation();

  EXPECT_EQ(setup.Copy(), std::nullopt);

  // The long name is copied first and takes the short name the next one has.
  EXPECT_TRUE(setup.run.state.FilesExistAbort);
  EXPECT_TRUE(Contains(setup.Log(), " - File: " + setup.InProgram("docs\\LONGFI~1.TXT") +
                                        " already exists in program folder"));
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("docs")));
}

TEST(CopyFiles, AFileOutsideTheProgramFolderIsSkippedWithOneNoticeAtTheEnd) {
  CopyFixture setup({"shared\\*.dat<TO>C:\\Shared", "app.exe<TO><PROGRAMFOLDER>"});
  setup.AddPayload("shared\\one.dat", "NEW1");
  setup.AddPayload("shared\\two.dat", "NEW2");
  setup.AddPayload("shared\\three.dat", "NEW3");
  setup.AddPayload("app.exe");
  setup.PrepareInstallation();
  setup.computer.AddFile("C:\\Shared\\one.dat", "OLD1");
  setup.computer.AddFile("C:\\Shared\\two.dat", "OLD2");

  EXPECT_EQ(setup.Copy(), std::nullopt);

  EXPECT_FALSE(setup.run.state.FilesExistAbort);
  EXPECT_EQ(setup.Contents("C:\\Shared\\one.dat"), "OLD1");
  EXPECT_EQ(setup.Contents("C:\\Shared\\three.dat"), "NEW3");
  EXPECT_TRUE(setup.computer.Exists(setup.InProgram("app.exe")));
  const std::string transcript = setup.Transcript();
  const std::string notice = "Important notice: The program is still in the process of installing";
  ASSERT_TRUE(Contains(transcript, notice)) << transcript;
  EXPECT_EQ(transcript.find(notice), transcript.rfind(notice));
  EXPECT_TRUE(Contains(setup.Log(), " - File: C:\\Shared\\two.dat already exists in the folder. It "
                                    "is not in or under the program folder."));
}

TEST(CopyFiles, IgnoredErrorsLeaveAnUnsureLineAndTheInstallationGoesOn) {
  CopyFixture setup({"ERRORGENERATE:0", "missing.exe<TO><PROGRAMFOLDER>", "ERRORGENERATE:1",
                     "app.exe<TO><PROGRAMFOLDER>"});
  setup.AddPayload("app.exe");
  setup.PrepareInstallation();

  EXPECT_EQ(setup.Copy(), std::nullopt);

  EXPECT_TRUE(setup.computer.Exists(setup.InProgram("app.exe")));
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("missing.exe")));
  const std::string log = setup.Log();
  EXPECT_TRUE(Contains(log, " - Processing file (ERROR MODE 0): "));
  EXPECT_TRUE(Contains(log, " - Unsure if successful copy - error mode is 0"));
  EXPECT_FALSE(Contains(log, "**CRITICAL ERROR ENCOUNTERED!**"));
}

TEST(CopyFiles, AMissingKeywordFolderIsSkippedOrFailsByTheErrorMode) {
  for (std::int16_t errorMode : {0, 1}) {
    SCOPED_TRACE(errorMode);
    CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>", "font.ttf<TO><&H7FFF>"});
    setup.AddPayload("app.exe");
    setup.AddPayload("font.ttf");
    setup.PrepareInstallation();
    ASSERT_EQ(setup.run.state.InstallEntries[2].Target, "<FOLDERNOTFOUND>\\font.ttf");
    setup.run.state.InstallEntries[2].ErrorMode = errorMode;

    bool ended = setup.Copy().has_value();

    EXPECT_EQ(ended, errorMode == 1);
    EXPECT_EQ(setup.computer.Exists(setup.InProgram("app.exe")), errorMode == 0);
    EXPECT_TRUE(Contains(setup.Log(), " - ERROR: The folder could not be located - NOT copied."));
  }
}

TEST(CopyFiles, ARecursiveTreeOfMoreThan32760FoldersCopiesOnlyTheTopFolder) {
  CopyFixture setup({"big\\*.*<RECURSIVE><TO><PROGRAMFOLDER>\\big"});
  setup.AddPayload("big\\top.txt");
  // 180 folders of 181 subfolders each, and one more: 32,761 folders.
  for (int n = 0; n < 180; ++n) {
    const std::string folder = setup.SetupFolder() + "\\big\\f" + std::to_string(n);
    for (int m = 0; m < 181; ++m) setup.computer.AddFolder(folder + "\\g" + std::to_string(m));
  }
  setup.computer.AddFolder(setup.SetupFolder() + "\\big\\extra");
  setup.AddPayload("big\\f7\\inner.txt");
  setup.PrepareInstallation();
  setup.run.state.SilentLevel = 2;  // the message box shows even in a very silent run

  EXPECT_EQ(setup.Copy(), std::nullopt);

  EXPECT_TRUE(setup.computer.Exists(setup.InProgram("big\\top.txt")));
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("big\\f7")));
  ASSERT_EQ(setup.computer.MessageBoxes().size(), 1u);
  EXPECT_EQ(setup.computer.MessageBoxes()[0].caption, "Error");
  EXPECT_EQ(setup.computer.MessageBoxes()[0].text,
            "CRITICAL ERROR: More than 32,760 subfolders were found in " + setup.SetupFolder() +
                "\\big. This is more than ZEB Setup can handle.");
}

TEST(CopyFiles, TheElevenProgressStepsSpreadOverEntriesAndTheFirstPatternsFolders) {
  struct Case {
    const char* name;
    int singleFiles;
    int patternFolders;  // subfolders of a recursive entry, -1 for none
  };
  const Case cases[] = {
      {"few entries, no pattern", 2, -1},
      {"few entries, pattern with few folders", 1, 2},
      {"few entries, pattern with many folders", 1, 40},
      {"many entries", 30, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
    setup.AddPayload("app.exe");
    setup.PrepareInstallation();
    for (int n = 0; n < c.singleFiles; ++n) {
      const std::string name = "f" + std::to_string(n) + ".txt";
      setup.AddPayload(name);
      AddInstallEntry(setup.run, setup.SetupFolder() + "\\" + name, setup.InProgram(name));
    }
    if (c.patternFolders >= 0) {
      for (int n = 0; n < c.patternFolders; ++n) {
        setup.AddPayload("tree\\d" + std::to_string(n) + "\\x.txt");
      }
      AddInstallEntry(setup.run, setup.SetupFolder() + "\\tree\\*.*<RECURSIVE>",
                      setup.InProgram("tree\\*.*"));
    }
    EXPECT_EQ(setup.Copy(), std::nullopt);
    EXPECT_EQ(setup.run.state.ProgressStepsTaken, 11);

    CopyFixture hidden({"app.exe<TO><PROGRAMFOLDER>"});
    hidden.AddPayload("app.exe");
    hidden.PrepareInstallation();
    hidden.run.state.settings.gui.ShowProgressBar = false;
    EXPECT_EQ(hidden.Copy(), std::nullopt);
    EXPECT_EQ(hidden.run.state.ProgressStepsTaken, 0);
  }
}

}  // namespace
}  // namespace zeb
