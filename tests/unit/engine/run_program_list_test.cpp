// The run-program list: each entry resolved against the setup folder,
// waited for or not, documents through the shell, and every log line.
#include "engine/run_program_list.h"

#include <gtest/gtest.h>

#include "registry_fixture.h"

namespace zeb::testing {
namespace {

class RunProgramListTest : public ::testing::Test, public RegistryFixture {
 protected:
  RunState& Ready(std::initializer_list<std::string_view> lines) {
    RunState& state = Prepare(SectionText("RUNPROGRAMS", lines));
    run.destination.InitCurrentDir = SetupFolder();
    return state;
  }

  // The log lines the list wrote.
  std::vector<std::string> RunLines() {
    std::vector<std::string> lines;
    for (const std::string& entry : LogEntries()) {
      if (entry.starts_with(" - RUN PROGRAM")) lines.push_back(entry);
    }
    return lines;
  }
};

TEST_F(RunProgramListTest, RunsEachEntryInOrderAndLogsEachOutcome) {
  const std::string setup = SetupFolder();
  computer.AddFolder(setup + "\\Tools");
  computer.AddFolder("C:\\My Tools");
  computer.RegisterProgram(setup + "\\Tools\\first.exe", [](sim::Computer&, const std::string&) {
    return 2u;  // not judged
  });
  computer.RegisterProgram(setup + "\\later.exe",
                           [](sim::Computer&, const std::string&) { return 0u; });
  computer.RegisterProgram("C:\\My Tools\\tool.exe",
                           [](sim::Computer&, const std::string&) { return 0u; });
  computer.RegisterProgram(std::string(kProgramPath) + "\\app.exe",
                           [](sim::Computer&, const std::string&) { return 0u; });
  Ready({"\\Tools\\first.exe /q", "missing.exe", "later.exe <NOWAIT>",
         "C:\\My Tools\\tool.exe /s /v", "<PROGRAMFOLDER>\\app.exe", "readme.html"});
  RunProgramList(run);

  const std::vector<std::string> expected = {
      " - RUN PROGRAM: " + setup + "\\Tools\\first.exe /q",
      " - RUN PROGRAM SUCCESSFUL",
      " - RUN PROGRAM: " + setup + "\\missing.exe",
      " - RUN PROGRAM FAILED!",
      " - RUN PROGRAM (NO WAIT): " + setup + "\\later.exe",
      " - RUN PROGRAM SUCCESSFUL",
      // A program path with blanks is quoted, so it cannot start "C:\My".
      " - RUN PROGRAM: \"C:\\My Tools\\tool.exe\" /s /v",
      " - RUN PROGRAM SUCCESSFUL",
      " - RUN PROGRAM: \"" + std::string(kProgramPath) + "\\app.exe\"",
      " - RUN PROGRAM SUCCESSFUL",
      // A document is never waited for; with no program for its type it fails.
      " - RUN PROGRAM (NO WAIT): " + setup + "\\readme.html",
      " - RUN PROGRAM FAILED!",
  };
  EXPECT_EQ(RunLines(), expected);

  const auto& started = computer.StartedProcesses();
  ASSERT_EQ(started.size(), 4u);
  EXPECT_EQ(started[0].workingFolder, setup + "\\Tools");
  EXPECT_EQ(started[2].commandLine, "\"C:\\My Tools\\tool.exe\" /s /v");
  EXPECT_EQ(started[2].workingFolder, "C:\\My Tools");
  ASSERT_EQ(computer.ShellExecutions().size(), 1u);
  EXPECT_EQ(computer.ShellExecutions()[0].verb, "");
  EXPECT_EQ(computer.ShellExecutions()[0].file, setup + "\\readme.html");
  EXPECT_EQ(computer.ShellExecutions()[0].folder, setup);
  // Each entry ends back in the setup folder.
  EXPECT_EQ(computer.files().CurrentFolder(), setup);
}

TEST(RunProgramList, AnExitCodeOf3010AsksForARestart) {
  for (std::uint32_t code : {0u, 3010u}) {
    RegistryFixture setup;
    setup.computer.RegisterProgram(setup.SetupFolder() + "\\update.exe",
                                   [code](sim::Computer&, const std::string&) { return code; });
    RunState& state = setup.Prepare(SectionText("RUNPROGRAMS", {"update.exe"}));
    setup.run.destination.InitCurrentDir = setup.SetupFolder();
    RunProgramList(setup.run);
    EXPECT_EQ(state.settings.miscellaneous.RebootSetting, code == 3010 ? 1 : 0) << code;
  }
}

}  // namespace
}  // namespace zeb::testing
