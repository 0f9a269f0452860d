#include "engine/run_and_wait.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zeb::testing {
namespace {

const std::string kProgram = "C:\\Tools\\installer.exe";

TEST(RunAndWait, KeepsTheExitCodeAndAsksForARestartOn3010) {
  struct Case {
    std::uint32_t exitCode;
    std::int16_t rebootSetting;
  };
  // 259 is also what the code reads while the program runs: the wait must
  // still end when the program has ended with it.
  for (Case c : {Case{0, 0}, Case{2, 0}, Case{3010, 1}, Case{259, 0}}) {
    EngineRun setup;
    setup.computer.RegisterProgram(kProgram, [&](sim::Computer&, const std::string&) {
      return c.exitCode;
    });
    EXPECT_TRUE(RunAndWait(setup.run, kProgram + " /quiet"));
    EXPECT_EQ(setup.run.state.LastExitCode, static_cast<std::int32_t>(c.exitCode));
    EXPECT_EQ(setup.run.state.settings.miscellaneous.RebootSetting, c.rebootSetting) << c.exitCode;
    ASSERT_EQ(setup.computer.StartedProcesses().size(), 1u);
    EXPECT_EQ(setup.computer.StartedProcesses()[0].commandLine, kProgram + " /quiet");
    EXPECT_GE(setup.computer.PumpCount(), 1);
  }
}

TEST(RunAndWait, AProgramThatCannotStartGivesFalse) {
  EngineRun setup;
  setup.run.state.LastExitCode = 7;
  EXPECT_FALSE(RunAndWait(setup.run, "C:\\Tools\\missing.exe"));
  EXPECT_EQ(setup.run.state.LastExitCode, 7);
  EXPECT_TRUE(setup.computer.StartedProcesses().empty());
}

TEST(RunAndWait, LinesWrittenBeforeTheWaitAreOnDiskWhileItLasts) {
  EngineRun setup;
  WriteTimedLogLine(setup.run, " - RUN PROGRAM: " + kProgram);
  std::string seenByProgram;
  setup.computer.RegisterProgram(kProgram, [&](sim::Computer& computer, const std::string&) {
    seenByProgram = computer.FileContents(setup.run.state.LogFilePath).value_or("");
    return 0u;
  });
  ASSERT_TRUE(RunAndWait(setup.run, kProgram));
  EXPECT_NE(seenByProgram.find(" - RUN PROGRAM: " + kProgram), std::string::npos);
}

TEST(RunAndWait, AnEarlierVersionsUninstallerGetsAPauseAfterItsFirstPoll) {
  struct Case {
    sim::WindowsVersion version;
    bool onTimer;  // from Windows 2000 on the pause dispatches messages
    std::uint64_t pause;
  };
  for (Case c : {Case{sim::WindowsVersion::WindowsXP, true, 3000},
                 Case{sim::WindowsVersion::Windows98, false, 2000}}) {
    EngineRun setup(sim::MakeProfile(c.version));
    setup.computer.RegisterProgram(kProgram, [](sim::Computer&, const std::string&) { return 0u; });
    setup.run.state.UninstallWaitMode = 1;
    std::uint64_t before = setup.computer.clock().TickCount();
    ASSERT_TRUE(RunAndWait(setup.run, kProgram));
    EXPECT_EQ(setup.run.state.UninstallWaitMode, 2);
    EXPECT_EQ(setup.computer.clock().TickCount() - before, c.pause);
    if (c.onTimer) {
      EXPECT_EQ(setup.computer.MessageWaits(), std::vector<std::string>{"SetupTimer"});
    } else {
      EXPECT_TRUE(setup.computer.MessageWaits().empty());
    }

    // Any other wait runs without a pause.
    setup.run.state.UninstallWaitMode = 0;
    before = setup.computer.clock().TickCount();
    ASSERT_TRUE(RunAndWait(setup.run, kProgram));
    EXPECT_EQ(setup.computer.clock().TickCount() - before, 0u);
  }
}

}  // namespace
}  // namespace zeb::testing
