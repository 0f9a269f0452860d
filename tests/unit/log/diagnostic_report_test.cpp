// The "/DIAG" report through a whole run of Setup.exe on the simulated
// computer.
#include <gtest/gtest.h>

#include "log_fixture.h"

namespace zeb {
namespace {

using sim::WindowsVersion;
using testing::Contains;
using testing::Lines;
using testing::MinimalDefinition;
using testing::ProfileWithArguments;
using testing::SetupFixture;

// Runs Setup.exe on the package; true when the run ended with exit code 0.
bool RunsToTheEnd(SetupFixture& setup, const std::string& definition) {
  setup.WriteDefinition(definition);
  return setup.Ends([&] { StartSetup(setup.run); }) == 0u;
}

std::string ReportOf(const SetupFixture& setup) {
  return setup.computer.FileContents(setup.run.state.LogFilePath).value_or("<no report>");
}

TEST(DiagnosticReport, ReplacesTheInstallationAndOpensInNotepad) {
  sim::Profile profile = ProfileWithArguments("/diag");
  profile.executablePath = "C:\\My Setup\\Setup.exe";
  SetupFixture setup(profile);
  const std::string system = "C:\\WINDOWS\\system32";
  setup.computer.AddFile(system + "\\psapi.dll", std::string(1234, 'p'));
  setup.computer.AddFile("C:\\My Setup\\psapi.dll", std::string(77, 'p'));
  ASSERT_TRUE(RunsToTheEnd(setup, MinimalDefinition()));

  EXPECT_EQ(setup.run.state.LogFilePath, "C:\\My Setup\\Install Log-TestApp.txt");
  std::string report = ReportOf(setup);
  EXPECT_TRUE(report.starts_with(Lines({"INSTALLATION LOG FILE FOR Test App 1.0",
                                        "(Created by ZEB Setup v1.0)", "***DIAGNOSTIC MODE***", "",
                                        "Date and time log file started: 6/15/2010 10:30:00 AM"})))
      << report;
  EXPECT_TRUE(report.ends_with(Lines({"Physical memory free: " + setup.run.state.MemoryFreeText, "",
                                      "*DLL INFORMATION*", "GIF89.DLL in System Folder: False/0",
                                      "psapi.dll in System Folder: True/1234",
                                      "psapi.dll in Source Folder: True/77", "",
                                      "END DIAGNOSTIC MODE LOG FILE"})))
      << report;
  EXPECT_FALSE(Contains(report, "**PROGRAM INSTALLATION**"));
  EXPECT_FALSE(Contains(report, "Not using the main setup bootstrapper!"));
  // The report is kept.
  EXPECT_FALSE(LogIsOpen(setup.run));

  const auto& started = setup.computer.StartedProcesses();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].commandLine,
            "\"" + system + "\\notepad.exe\" \"C:\\My Setup\\Install Log-TestApp.txt\"");
  EXPECT_EQ(started[0].programPath, system + "\\notepad.exe");
  EXPECT_EQ(started[0].showCommand, platform::show_command::Normal);
}

TEST(DiagnosticReport, TheDiskIsTheDriveOfTheProposedFolder) {
  // No program folder is chosen yet: the drive of the Program Files folder
  // the window would propose.
  sim::Profile profile = ProfileWithArguments("/DIAG");
  SetupFixture setup(profile);
  ASSERT_TRUE(RunsToTheEnd(setup, MinimalDefinition()));
  EXPECT_TRUE(Contains(ReportOf(setup), "\r\nDisk space total (C): ")) << ReportOf(setup);
}

TEST(DiagnosticReport, WithoutNotepadNothingIsStarted) {
  SetupFixture setup(ProfileWithArguments("/DIAG"));
  (void)setup.computer.files().DeleteFile("C:\\WINDOWS\\system32\\notepad.exe");
  ASSERT_TRUE(RunsToTheEnd(setup, MinimalDefinition()));
  EXPECT_TRUE(ReportOf(setup).ends_with("END DIAGNOSTIC MODE LOG FILE\r\n"));
  EXPECT_TRUE(setup.computer.StartedProcesses().empty());
}

TEST(DiagnosticReport, OnlyTheWholeArgumentTextAsksForIt) {
  for (const char* arguments : {"/DIAG /SILENT", "/DIAGNOSE", " /BS"}) {
    SetupFixture setup(ProfileWithArguments(arguments));
    ASSERT_TRUE(RunsToTheEnd(setup, MinimalDefinition())) << arguments;
    EXPECT_TRUE(setup.run.state.LogFilePath.empty()) << arguments;
    EXPECT_TRUE(setup.computer.StartedProcesses().empty()) << arguments;
  }
}

// The report only reports: the journal of an installation that was ended
// halfway waits for a run that installs.
TEST(DiagnosticReport, LeavesTheJournalOfAnEndedInstallation) {
  SetupFixture setup(ProfileWithArguments("/DIAG"));
  const std::string journal = "C:\\WINDOWS\\ZEBjournal-TestApp.dat";
  const std::string text = "ZEB SETUP INSTALLATION JOURNAL 1\r\nFILE:C:\\Data\\a.txt\r\n";
  setup.computer.AddFile("C:\\Data\\a.txt", "a file");
  setup.computer.AddFile(journal, text);
  ASSERT_TRUE(RunsToTheEnd(setup, MinimalDefinition()));
  EXPECT_EQ(setup.computer.FileContents(journal), text);
  EXPECT_TRUE(setup.computer.FileContents("C:\\Data\\a.txt"));
}

TEST(DiagnosticReport, APatchPackageDoesNotWriteIt) {
  SetupFixture setup(ProfileWithArguments("/DIAG"));
  ASSERT_TRUE(RunsToTheEnd(setup, MinimalDefinition({"TYPE:PATCH"})));
  EXPECT_EQ(setup.run.state.InstallType, kPatch);
  EXPECT_TRUE(setup.run.state.LogFilePath.empty());
}

}  // namespace
}  // namespace zeb
