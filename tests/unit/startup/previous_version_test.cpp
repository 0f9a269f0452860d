// Finding the earlier installation of an upgrade from the Add/Remove
// Programs entries, on the simulated computer.
#include "upgrade/previous_version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registry_view.h"
#include "setup_fixture.h"

namespace zeb {
namespace {

using platform::RegistryRoot;
using testing::SetupFixture;

constexpr const char* kArpKey = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\";

struct Entry {
  const char* name;
  std::string uninstallString;
  RegistryRoot root = RegistryRoot::LocalMachine;
};

class Detection : public SetupFixture {
 public:
  Detection() {
    run.state.InstallScope = 1;
    UseInstallRegistryView(run);
  }

  // An earlier installation in the folder, as this setup program leaves it.
  void AddInstallation(const std::string& folder) {
    computer.AddFile(folder + "\\ZEBUninstaller.exe", "MZ");
    computer.AddFile(folder + "\\ZEBun.dat", "uninstall");
  }

  void Register(const Entry& entry) {
    computer.SetRegistryValue(entry.root, std::string(kArpKey) + entry.name, "UninstallString",
                              platform::RegistryValue::String(entry.uninstallString));
  }

  void Targets(std::vector<std::string> names) {
    run.state.settings.program.UpgradeTargetNames = names;
    run.state.settings.program.UpgradeTargetPrograms.assign(names.size(), "");
    run.state.settings.program.UpgradeTargetCount = static_cast<std::int16_t>(names.size());
  }
};

TEST(FindPreviousVersion, ReadsTheEntryThisSetupProgramWrites) {
  struct Case {
    const char* name;
    std::string uninstallString;
    const char* foundFolder;  // "": not found
  };
  const std::string old = "C:\\Program Files\\Old App";
  const Case cases[] = {
      {"unquoted", old + "\\ZEBUninstaller.exe " + old + "\\ZEBun.dat", "C:\\Program Files\\Old App"},
      {"quoted uninstaller", "\"" + old + "\\ZEBUninstaller.exe\" " + old + "\\ZEBun.dat",
       "C:\\Program Files\\Old App"},
      {"no .EXE", old + "\\ZEBUninstaller.com " + old + "\\ZEBun.dat", ""},
      {"no .DAT", old + "\\ZEBUninstaller.exe " + old + "\\ZEBun.txt", ""},
      {"a definition file of another name", old + "\\ZEBUninstaller.exe " + old + "\\other.dat", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    Detection setup;
    setup.AddInstallation(old);
    setup.computer.AddFile(old + "\\other.dat", "x");
    setup.Register({"Old App", c.uninstallString});
    setup.Targets({"Old App"});
    FindPreviousVersion(setup.run);
    EXPECT_EQ(setup.run.state.FoundProgramFolder, c.foundFolder) << c.name;
    EXPECT_EQ(setup.run.state.FoundVersionName, *c.foundFolder ? "Old App" : "") << c.name;
  }
}

TEST(FindPreviousVersion, NeedsTheUninstallDefinitionFile) {
  Detection setup;
  const std::string old = "C:\\Program Files\\Old App";
  setup.computer.AddFolder(old);
  setup.Register({"Old App", old + "\\ZEBUninstaller.exe " + old + "\\ZEBun.dat"});
  setup.Targets({"Old App"});
  FindPreviousVersion(setup.run);
  EXPECT_EQ(setup.run.state.FoundVersionName, "");
}

TEST(FindPreviousVersion, TheFirstTargetFoundFillsTheRecord) {
  Detection setup;
  for (const char* folder : {"C:\\Apps\\One", "C:\\Apps\\Two"}) setup.AddInstallation(folder);
  setup.Register({"One", "C:\\Apps\\One\\ZEBUninstaller.exe C:\\Apps\\One\\ZEBun.dat"});
  setup.Register({"Two", "C:\\Apps\\Two\\ZEBUninstaller.exe C:\\Apps\\Two\\ZEBun.dat",
                  RegistryRoot::CurrentUser});
  setup.Targets({"Missing", "Two", "One"});
  setup.run.state.settings.program.UpgradeTargetPrograms = {"", "upgrade.exe", ""};
  FindPreviousVersion(setup.run);
  const RunState& state = setup.run.state;
  EXPECT_EQ(state.FoundVersionName, "Two");
  EXPECT_EQ(state.FoundProgramFolder, "C:\\Apps\\Two");
  EXPECT_EQ(state.FoundUninstallFile, "C:\\Apps\\Two\\ZEBun.dat");
  EXPECT_EQ(state.FoundUninstaller, "C:\\Apps\\Two\\ZEBUninstaller.exe");
  EXPECT_EQ(state.FoundUninstallCommand, "C:\\Apps\\Two\\ZEBUninstaller.exe C:\\Apps\\Two\\ZEBun.dat");
  EXPECT_EQ(state.FoundUpgradeProgram, "upgrade.exe");
}

TEST(FindPreviousVersion, ACurrentUserInstallationNeverLooksAtTheMachine) {
  Detection setup;
  setup.AddInstallation("C:\\Apps\\One");
  setup.Register({"One", "C:\\Apps\\One\\ZEBUninstaller.exe C:\\Apps\\One\\ZEBun.dat"});
  setup.Targets({"One"});
  setup.run.state.InstallScope = 2;
  FindPreviousVersion(setup.run);
  EXPECT_EQ(setup.run.state.FoundVersionName, "");
  setup.run.state.InstallScope = 1;
  FindPreviousVersion(setup.run);
  EXPECT_EQ(setup.run.state.FoundVersionName, "One");
}

}  // namespace
}  // namespace zeb
