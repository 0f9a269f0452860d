#include "engine/replace_on_reboot.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace zeb::testing {
namespace {

TEST(ReplaceOnReboot, AnEmptyTargetDeletesTheSourceAtTheRestart) {
  struct Case {
    sim::WindowsVersion version;
    bool throughWinInit;
  };
  for (Case c : {Case{sim::WindowsVersion::WindowsXP, false},
                 Case{sim::WindowsVersion::WindowsME, true}}) {
    EngineRun setup(sim::MakeProfile(c.version));
    const std::string leftover = setup.InProgram("zebprocren1.dat");
    setup.computer.AddFile(leftover, "x");
    ReplaceOnReboot(setup.run, setup.run.state.facts.OsPlatform,
                    setup.run.state.facts.WindowsFolder, leftover, "");
    std::string shortPath = setup.computer.files().GetShortPathName(leftover).value_or("?");
    if (c.throughWinInit) {
      EXPECT_EQ(setup.computer.FileContents(setup.run.state.facts.WindowsFolder + "\\WinInit.ini"),
                "[Rename]\r\nNUL=" + shortPath + "\r\n");
    } else {
      ASSERT_EQ(setup.computer.PendingRenames().size(), 1u);
      EXPECT_EQ(setup.computer.PendingRenames()[0].target, "");
    }
    setup.computer.Restart();
    EXPECT_FALSE(setup.computer.Exists(leftover));
  }
}

TEST(ReplaceOnReboot, AWinInitTextIsKeptUpToItsFirstNul) {
  EngineRun setup(sim::MakeProfile(sim::WindowsVersion::Windows95));
  const std::string winInit = setup.run.state.facts.WindowsFolder + "\\WININIT.INI";
  setup.computer.AddFile(winInit, std::string("[Rename]\r\nNUL=C:\\A.TMP\r\n\0garbage", 32));
  setup.computer.AddFile("C:\\NEW.DLL", "new");
  ReplaceOnReboot(setup.run, setup.run.state.facts.OsPlatform, setup.run.state.facts.WindowsFolder,
                  "C:\\NEW.DLL", "C:\\OLD.DLL");
  EXPECT_EQ(setup.computer.FileContents(winInit),
            "[Rename]\r\nNUL=C:\\A.TMP\r\nC:\\OLD.DLL=C:\\NEW.DLL\r\n");
}

}  // namespace
}  // namespace zeb::testing
