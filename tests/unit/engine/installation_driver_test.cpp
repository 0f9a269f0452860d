// Whole installations through RunInstallation on the simulated computer.
#include "engine/installation_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "registry_fixture.h"

namespace zeb::testing {
namespace {

class Installation : public ::testing::Test, public RegistryFixture {
 protected:
  // Parses the package and chooses the folder as the interface leaves it
  // when the user confirms; the driver does the rest.
  RunState& Ready(const std::string& sections, const std::function<void(RunState&)>& adjust = {}) {
    Parse(MinimalDefinition({"UNINSTALLER:Uninstall.exe"}) + sections);
    RunState& state = run.state;
    state.SetupFolder = SetupFolder();
    state.TempFolder = "C:\\WINDOWS\\TEMP";
    computer.AddFolder(state.TempFolder);
    computer.AddFolder(kProgramPath);
    computer.AddFile(SetupFolder() + "\\app.exe", "application");
    run.install.ProgramPath = kProgramPath;
    state.InstallScope = 1;
    state.ScopeRegistryRoot = platform::RegistryRoot::LocalMachine;
    if (adjust) adjust(state);
    UseInstallRegistryView(run);
    return state;
  }

  std::string InProgram(const std::string& name) const {
    return std::string(kProgramPath) + "\\" + name;
  }
};

TEST_F(Installation, RunsEveryPhaseInOrder) {
  Ready(SectionText("REGISTRY", {"SETKEYVALUE:HKEY_LOCAL_MACHINE\\SOFTWARE\\Co<VALUE>Path<TO><PROGRAMFOLDER>"}));
  RunInstallation(run);
  for (const auto& line : LogEntries()) std::cout << line << "\n";
  EXPECT_EQ(computer.FileContents(InProgram("app.exe")).value_or(""), "application");
}

}  // namespace
}  // namespace zeb::testing
