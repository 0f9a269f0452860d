// Where the log is created, how lines reach it, and how it is closed, kept
// or removed.
#include <gtest/gtest.h>

#include "base/text_rules.h"
#include "core/run_control.h"
#include "core/run_folder.h"
#include "log_fixture.h"

namespace zeb {
namespace {

using sim::WindowsVersion;
using testing::Contains;
using testing::MinimalDefinition;
using testing::ProfileWithArguments;
using testing::StartedRun;

constexpr const char* kLogName = "Install Log-TestApp.txt";

sim::Profile ComputerWithSetupIn(const std::string& executablePath,
                                 sim::Profile profile = sim::MakeProfile(WindowsVersion::WindowsXP)) {
  profile.executablePath = executablePath;
  return profile;
}

// Setup.exe on a CD in drive D:.
sim::Profile ComputerWithSetupOnCd() {
  sim::Profile profile = ComputerWithSetupIn("D:\\Setup.exe");
  for (sim::DriveSpec& drive : profile.drives) {
    if (drive.letter == 'D') {
      drive.mediaPresent = true;
      drive.readOnly = true;
      drive.totalBytes = drive.freeBytes = 0;
    }
  }
  return profile;
}

bool IsReadOnly(StartedRun& setup, const std::string& path) {
  auto attributes = setup.computer.files().GetAttributes(path);
  return attributes && (*attributes & platform::attributes::ReadOnly) != 0;
}

TEST(OpenLog, TheLogLiesBesideSetupAndIsNamedForTheProgram) {
  StartedRun setup;
  setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
  OpenLog(setup.run);
  EXPECT_EQ(setup.run.state.LogFileName, kLogName);
  EXPECT_EQ(setup.run.state.LogFilePath, std::string("C:\\Setup\\") + kLogName);
  EXPECT_TRUE(LogIsOpen(setup.run));
  CloseLog(setup.run);
  EXPECT_FALSE(LogIsOpen(setup.run));
  EXPECT_FALSE(IsReadOnly(setup, setup.run.state.LogFilePath));
}

TEST(OpenLog, APackageUnpackedBelowTheTemporaryFolderLogsToThatFolder) {
  StartedRun probe;
  std::string tempFolder = probe.run.state.facts.TempFolder;
  StartedRun setup(ComputerWithSetupIn(tempFolder + "\\ext1234\\Setup.exe"));
  ASSERT_EQ(setup.run.destination.InitCurrentDir, tempFolder + "\\ext1234");
  OpenLog(setup.run);
  EXPECT_EQ(setup.run.state.LogFilePath, tempFolder + "\\" + kLogName);
}

TEST(OpenLog, TheTemporaryFolderIsComparedWithItsCase) {
  StartedRun probe;
  std::string otherCase = text::UpperCase(probe.run.state.facts.TempFolder);
  ASSERT_NE(otherCase, probe.run.state.facts.TempFolder);
  StartedRun setup(ComputerWithSetupIn(otherCase + "\\ext1234\\Setup.exe"));
  OpenLog(setup.run);
  EXPECT_EQ(setup.run.state.LogFilePath, setup.run.destination.InitCurrentDir + "\\" + kLogName);
}

TEST(OpenLog, OnAReadOnlyMediumTheLogGoesToTheProgramFolderAndStaysReadOnly) {
  StartedRun setup(ComputerWithSetupOnCd());
  setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
  setup.computer.AddFolder(setup.run.destination.ProgramPath);
  OpenLog(setup.run);
  EXPECT_EQ(setup.run.state.LogFilePath, "C:\\Program Files\\Test App\\" + std::string(kLogName));
  WriteLogLine(setup.run, "a line");
  CloseLog(setup.run);
  EXPECT_TRUE(IsReadOnly(setup, setup.run.state.LogFilePath));
  EXPECT_EQ(setup.LogText(), "a line\r\n");
}

TEST(OpenLog, AnUnreadableSetupFolderSendsTheLogToTheTemporaryFolder) {
  StartedRun setup(ComputerWithSetupOnCd());
  setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
  setup.computer.AddFolder(setup.run.destination.ProgramPath);
  setup.computer.SetMediaPresent('D', false);
  OpenLog(setup.run);
  EXPECT_EQ(setup.run.state.LogFilePath, setup.run.state.facts.TempFolder + "\\" + kLogName);
}

TEST(OpenLog, WithoutAProgramFolderTheTemporaryFolderFollows) {
  StartedRun setup(ComputerWithSetupOnCd());
  OpenLog(setup.run);
  EXPECT_EQ(setup.run.state.LogFilePath, setup.run.state.facts.TempFolder + "\\" + kLogName);
}

TEST(OpenLog, CopiesOfEarlierRunsAreRemoved) {
  StartedRun setup(ComputerWithSetupOnCd());
  RunState& state = setup.run.state;
  setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
  const std::string folders[] = {state.facts.TempFolder, setup.run.destination.ProgramPath,
                                 state.facts.WindowsFolder};
  for (const std::string& folder : folders) {
    setup.computer.AddFile(folder + "\\" + kLogName, "old");
    (void)setup.computer.files().SetAttributes(folder + "\\" + kLogName,
                                               platform::attributes::ReadOnly);
  }
  // The Windows folder's copy keeps its read-only attribute, so it stays.
  OpenLog(setup.run);
  WriteLogLine(setup.run, "new");
  CloseLog(setup.run);
  EXPECT_EQ(state.LogFilePath, setup.run.destination.ProgramPath + "\\" + kLogName);
  EXPECT_EQ(setup.LogText(), "new\r\n");
  EXPECT_FALSE(setup.computer.Exists(state.facts.TempFolder + "\\" + kLogName));
  EXPECT_TRUE(setup.computer.Exists(state.facts.WindowsFolder + "\\" + kLogName));
}

struct RefusalCase {
  std::int16_t silentLevel;
  bool noticeShown;
};

TEST(OpenLog, WhenNoFolderAcceptsTheLogTheRunEnds) {
  for (RefusalCase c : {RefusalCase{0, true}, RefusalCase{2, false}}) {
    StartedRun setup;
    RunState& state = setup.run.state;
    setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
    state.SilentLevel = c.silentLevel;
    for (const std::string& folder :
         {setup.run.destination.InitCurrentDir, setup.run.destination.ProgramPath,
          state.facts.TempFolder, state.facts.WindowsFolder}) {
      setup.computer.AddFile(folder + "\\" + kLogName);
      setup.computer.SetFileInUse(folder + "\\" + kLogName);
    }
    EXPECT_EQ(setup.Ends([&] { OpenLog(setup.run); }), 0u) << c.silentLevel;
    EXPECT_EQ(Contains(setup.Transcript(),
                       "Setup Error: The Installation Log file cannot be created.  The program "
                       "cannot be installed."),
              c.noticeShown)
        << setup.Transcript();
    auto returned = setup.computer.FileContents(state.facts.TempFolder + "\\zebreturnerror.dat");
    if (c.noticeShown) {
      EXPECT_FALSE(returned.has_value());
    } else {
      EXPECT_EQ(returned.value_or(""), "The Installation Log file cannot be created.\r\n");
    }
  }
}

TEST(LogLines, LinesAreAnsiTextWithCrLfAndTimeStamps) {
  StartedRun setup;
  OpenLog(setup.run);
  WriteLogLine(setup.run, "Caf\xc3\xa9");  // UTF-8 inside, Windows-1252 in the file
  WriteTimedLogLine(setup.run, " - BEGIN Something");
  CloseLog(setup.run);
  EXPECT_EQ(setup.LogText(), "Caf\xe9\r\n6/15/2010 10:30:00 AM - BEGIN Something\r\n");
}

TEST(LogLines, EveryLineWrittenReachesTheFileBeforeTheRunEnds) {
  // A failure block, then the end of the run without CloseLog.
  StartedRun setup;
  OpenLog(setup.run);
  for (int i = 0; i < 3; ++i) WriteLogLine(setup.run, "step " + std::to_string(i));
  WriteCriticalError(setup.run, RunTimeError{75, "  Path/File access error  "});
  EXPECT_EQ(setup.LogText(),
            "step 0\r\nstep 1\r\nstep 2\r\n**CRITICAL ERROR ENCOUNTERED!**\r\nERROR NUMBER: 75\r\n"
            "ERROR DESCRIPTION: Path/File access error\r\n\r\n**INSTALL FAILED!**\r\n");
  WriteLogLine(setup.run, "after the block");
  EXPECT_EQ(setup.Ends([&] { EndSetupRun(setup.run); }), 0u);
  EXPECT_TRUE(setup.LogText().ends_with("**INSTALL FAILED!**\r\nafter the block\r\n"));
  EXPECT_FALSE(LogIsOpen(setup.run));
}

TEST(LogLines, LinesReachTheFileAfterAMomentOrInQuantity) {
  StartedRun setup;
  OpenLog(setup.run);
  WriteLogLine(setup.run, "first");
  setup.computer.AdvanceTime(1000);
  WriteLogLine(setup.run, "second");
  EXPECT_EQ(setup.LogText(), "first\r\nsecond\r\n");

  const std::string line(99, 'x');
  for (int i = 0; i < 20000; ++i) WriteLogLine(setup.run, line);
  std::string stored = setup.LogText();
  EXPECT_GT(stored.size(), 1'000'000u);
  FlushLog(setup.run);
  EXPECT_EQ(setup.LogText().size(), 15 + 20000 * 101u);
}

TEST(LogLines, AnOpenLogIsClosedBeforeAnotherIsOpened) {
  StartedRun setup;
  OpenLog(setup.run);
  WriteLogLine(setup.run, "first log");
  std::string first = setup.run.state.LogFilePath;
  setup.run.state.settings.program.ProgramName = "Other";
  OpenLog(setup.run);
  EXPECT_EQ(setup.computer.FileContents(first).value_or(""), "first log\r\n");
}

TEST(CloseLog, TheRunsTemporaryFilesAreRemoved) {
  StartedRun setup;
  const std::string temp = setup.run.state.facts.TempFolder;
  for (const char* name : {"ZEBTEMP.GIF", "ZEBAnimSupport.exe", "ZEBTICA5.GIF"}) {
    setup.computer.AddFile(temp + "\\" + name);
  }
  const std::string own = RunFolder(setup.run);
  ASSERT_FALSE(own.empty());
  for (const char* name : {"ROZOZ.exe", "S-Uninstall-TestApp.exe"}) {
    setup.computer.AddFile(own + "\\" + name);
  }
  OpenLog(setup.run);
  CloseLog(setup.run);
  EXPECT_FALSE(setup.computer.Exists(temp + "\\ZEBTEMP.GIF"));
  EXPECT_FALSE(setup.computer.Exists(temp + "\\ZEBAnimSupport.exe"));
  EXPECT_FALSE(setup.computer.Exists(own)) << "the run's own folder goes with what it holds";
  EXPECT_TRUE(setup.computer.Exists(temp + "\\ZEBTICA5.GIF"));  // only the end of the run removes it
}

TEST(FinishLog, TheLogIsKeptOnlyWhenAsked) {
  struct Case {
    bool keepLogFile;
    const char* arguments;
    bool kept;
  };
  const Case cases[] = {
      {false, "", false},
      {true, "", true},
      {false, "/noremovelogfile", true},
      {true, "/NOREMOVELOGFILE /BS", true},
  };
  for (const Case& c : cases) {
    StartedRun setup;
    setup.run.state.settings.miscellaneous.KeepLogFile = c.keepLogFile;
    SetCommandArguments(setup.run.state, c.arguments);
    OpenLog(setup.run);
    WriteLogLine(setup.run, "done");
    FinishLog(setup.run);
    EXPECT_EQ(setup.computer.Exists(setup.run.state.LogFilePath), c.kept) << c.arguments;
  }
}

TEST(FinishLog, AReadOnlyLogInTheProgramFolderIsRemovedToo) {
  StartedRun setup(ComputerWithSetupOnCd());
  setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
  setup.computer.AddFolder(setup.run.destination.ProgramPath);
  OpenLog(setup.run);
  ASSERT_EQ(setup.run.state.LogFilePath, setup.run.destination.ProgramPath + "\\" + kLogName);
  FinishLog(setup.run);
  EXPECT_FALSE(setup.computer.Exists(setup.run.state.LogFilePath));
}

TEST(KeepLogOnRequest, TheMessageNamesTheProgramAsWritten) {
  StartedRun setup(sim::MakeProfile(WindowsVersion::WindowsXP),
                   MinimalDefinition().replace(MinimalDefinition().find("Test App"), 8, "Tool #1 (beta)"));
  ASSERT_EQ(setup.run.state.settings.program.ProgramName, "Tool #1 (beta)");
  const std::size_t noticesBefore = setup.forms.transcript().Windows("Notice1").size();
  KeepLogOnRequest(setup.run);
  EXPECT_TRUE(setup.run.state.settings.miscellaneous.KeepLogFile);
  ASSERT_EQ(setup.computer.MessageBoxes().size(), 1u);
  EXPECT_EQ(setup.computer.MessageBoxes()[0].caption, "Information");
  EXPECT_EQ(setup.computer.MessageBoxes()[0].text,
            "The installation log file will be kept. It will be named Install Log-Tool #1 "
            "(beta).txt.  It will likely be written in one of the following locations (in order "
            "of most likely to least likely): (1) folder where Setup.exe is, unless running via "
            "Self-extracting EXE in which case the user's temp folder, (2) folder user installs "
            "to, (3) user's temp folder, (4) Windows folder.");
  EXPECT_EQ(setup.forms.transcript().Windows("Notice1").size(), noticesBefore) << setup.Transcript();
  OpenLog(setup.run);
  EXPECT_EQ(setup.run.state.LogFileName, "Install Log-Tool1beta.txt");
}

TEST(DiscardLog, ClosesThroughTheLogAndDeletes) {
  StartedRun setup;
  OpenLog(setup.run);
  WriteLogLine(setup.run, "cancelled");
  DiscardLog(setup.run);
  EXPECT_FALSE(LogIsOpen(setup.run));
  EXPECT_FALSE(setup.computer.Exists(setup.run.state.LogFilePath));
}

}  // namespace
}  // namespace zeb
