// The pieces of an upgrade that stand alone: the paths made whole (with the
// VirtualStore of Windows Vista and later), the earlier uninstall files and
// the patches they chain, and the patch step that chains a patch.
#include "engine/upgrade_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definition/system_folders.h"
#include "engine_fixture.h"

namespace zeb::testing {
namespace {

constexpr const char* kOld = "C:\\Program Files\\Old App";

class UpgradeFiles : public EngineRun {
 public:
  explicit UpgradeFiles(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : EngineRun(std::move(profile)) {
    run.state.FoundProgramFolder = kOld;
    run.state.FoundUninstallFile = std::string(kOld) + "\\ZEBun.dat";
    computer.AddFolder(kOld);
  }

  std::string Temp(const std::string& name) const {
    return run.state.facts.TempFolder + "\\" + name;
  }
};

TEST(UpgradePaths, TheEarlierPathFollowsTheEarlierFolderAndTheNewOneTheChosenFolder) {
  UpgradeFiles setup;
  setup.run.state.settings.upgradeFiles.UpgradeFiles = {
      {"a.ini", "b.ini"}, {"\\sub\\a.ini", "\\sub\\b.ini"}, {"D:\\x.ini", "\\\\srv\\s\\x.ini"}};
  CompleteUpgradePaths(setup.run);
  const std::string now = setup.run.destination.ProgramPath;
  EXPECT_EQ(setup.run.state.settings.upgradeFiles.UpgradeFiles,
            (std::vector<UpgradeEntry>{{std::string(kOld) + "\\a.ini", now + "\\b.ini"},
                                       {std::string(kOld) + "\\sub\\a.ini", now + "\\sub\\b.ini"},
                                       {"D:\\x.ini", "\\\\srv\\s\\x.ini"}}));
}

// A program without a manifest that wrote into its folder under Program
// Files on Windows Vista or later had its file put in the user's VirtualStore.
TEST(UpgradePaths, AFileTheVirtualStoreHoldsIsTakenFromThere) {
  struct Case {
    const char* name;
    sim::WindowsVersion windows;
    bool noVirtualStoreProcess;
    bool inStore;
    bool fromStore;
  };
  const Case cases[] = {
      {"Windows 7, kept in the store", sim::WindowsVersion::Windows7, false, true, true},
      {"Windows 7, not in the store", sim::WindowsVersion::Windows7, false, false, false},
      {"switched off", sim::WindowsVersion::Windows7, true, true, false},
      {"Windows XP has no store", sim::WindowsVersion::WindowsXP, false, true, false},
  };
  for (const Case& c : cases) {
    UpgradeFiles setup(sim::MakeProfile(c.windows));
    zeb::Run& run = setup.run;
    run.state.settings.miscellaneous.NoVirtualStoreProcess = c.noVirtualStoreProcess;
    const std::string store =
        GetSpecialFolder(run, 0x1C, FolderOwner::ClassicWindow) + "\\VirtualStore\\Program Files";
    setup.computer.AddFolder(store);
    if (c.inStore) {
      setup.computer.AddFile(store + "\\Old App\\conf\\a.ini", "kept");
      setup.computer.AddFile(store + "\\Old App\\conf\\b.cfg", "kept");
    }
    run.state.settings.upgradeFiles.UpgradeFiles = {{"conf\\a.ini", "a.ini"},
                                                    {"conf\\*.cfg", "cfg\\"}};
    CompleteUpgradePaths(run);
    const auto& entries = run.state.settings.upgradeFiles.UpgradeFiles;
    const std::string folder = c.fromStore ? store + "\\Old App" : std::string(kOld);
    EXPECT_EQ(entries[0].EarlierPath, folder + "\\conf\\a.ini") << c.name;
    EXPECT_EQ(entries[1].EarlierPath, folder + "\\conf\\*.cfg") << c.name;
  }
}

// The earlier program's uninstall file names the patches applied to it,
// and a patch's file may name another: two levels are followed, each file
// once, and each is copied for the carried folders.
TEST(UninstallFileChain, FollowsThePatchesTheEarlierUninstallerRunsFirst) {
  UpgradeFiles setup;
  const std::string old = kOld;
  setup.computer.AddFile(old + "\\ZEBun.dat", "<RUNPROGRAMS>\r\n\"" + old + "\\Uninstall.exe\" " +
                                                  old + "\\ZEBun1.dat /AUTO\r\n" + old +
                                                  "\\Uninstall.exe " + old +
                                                  "\\zebun1.DAT /AUTO\r\n" + old +
                                                  "\\notes.exe readme.dat\r\n</RUNPROGRAMS>\r\n");
  setup.computer.AddFile(old + "\\ZEBun1.dat", "<RUNPROGRAMS>\r\nu.exe " + old +
                                                   "\\ZEBun2.dat /AUTO\r\n</RUNPROGRAMS>\r\n");
  setup.computer.AddFile(old + "\\ZEBun2.dat", "<RUNPROGRAMS>\r\nu.exe " + old +
                                                   "\\ZEBun3.dat /AUTO\r\n</RUNPROGRAMS>\r\n");
  EXPECT_EQ(
      CollectUninstallFileChain(setup.run),
      (std::vector<std::string>{old + "\\ZEBun.dat", old + "\\ZEBun1.dat", old + "\\ZEBun2.dat"}));
  EXPECT_EQ(setup.run.state.OldUninstallFileCount, 3);
  EXPECT_TRUE(setup.computer.Exists(setup.Temp("zebun-aff-3.dat")));
}

TEST(AmendPatchedUninstallFile, ThePatchsUninstallerRunsFirst) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  const std::string command =
      "\"C:\\Program Files\\Test App\\Uninstall-Old.exe\" C:\\Program Files\\Test App\\ZEBun1.dat "
      "/AUTO";
  const Case cases[] = {
      {"its own run section",
       "<PROGRAMINFO>\r\n<RUNPROGRAMS>\r\nother.exe\r\n</RUNPROGRAMS>\r\n*****END*****\r\n",
       "<PROGRAMINFO>\r\n<RUNPROGRAMS>\r\n" + command +
           "\r\nother.exe\r\n</RUNPROGRAMS>\r\n*****END*****\r\n"},
      {"a section added before the end", "<PROGRAMINFO>\r\n*****END*****\r\n*****END*****\r\n",
       "<PROGRAMINFO>\r\n<RUNPROGRAMS>\r\n" + command +
           "\r\n</RUNPROGRAMS>\r\n\r\n*****END*****\r\n*****END*****\r\n"},
  };
  for (const Case& c : cases) {
    UpgradeFiles setup;
    RunState& state = setup.run.state;
    const std::string file = setup.InProgram("ZEBun.dat");
    setup.computer.AddFile(file, c.before);
    ASSERT_TRUE(setup.computer.files().SetAttributes(file, 0x3).ok());
    state.UninstallerFileName = "Uninstall-Old.exe";
    state.UninstallerTarget = setup.InProgram("Uninstall-Old.exe");
    state.UninstallDefinitionPath = setup.InProgram("ZEBun1.dat");
    EXPECT_EQ(AmendPatchedUninstallFile(setup.run, file), std::nullopt) << c.name;
    EXPECT_EQ(setup.computer.FileContents(file), c.after) << c.name;
    EXPECT_EQ(setup.computer.files().GetAttributes(file).value_or(0) & 0x3, 0x3u) << c.name;
    EXPECT_FALSE(setup.computer.Exists(setup.InProgram("untemp.dat"))) << c.name;
  }
}

TEST(AmendPatchedUninstallFile, AFileThatCannotBeRewrittenStaysAsItWas) {
  UpgradeFiles setup;
  const std::string file = setup.InProgram("ZEBun.dat");
  setup.computer.AddFile(file, "<PROGRAMINFO>\r\n*****END*****\r\n");
  setup.computer.SetFileInUse(file);
  EXPECT_NE(AmendPatchedUninstallFile(setup.run, file), std::nullopt);
  EXPECT_EQ(setup.computer.FileContents(file), "<PROGRAMINFO>\r\n*****END*****\r\n");
}

}  // namespace
}  // namespace zeb::testing
