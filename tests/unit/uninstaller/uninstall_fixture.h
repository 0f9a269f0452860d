// Installations on the simulated computer, and the uninstaller started the
// way Windows starts it: as a program of the same computer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "definition/system_folders.h"
#include "engine/installation_driver.h"
#include "platform/processes.h"
#include "platform/sim/computer.h"
#include "uninstaller/sim/sim_uninstaller.h"
#include "../engine/registry_fixture.h"

namespace zeb::testing {

// The computer's file system and registry, whole, as text lines.
struct ComputerSnapshot {
  std::vector<std::string> files;
  std::vector<std::string> registry;
};

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline ComputerSnapshot Snapshot(const sim::Computer& computer) {
  return {SplitLines(computer.DescribeFiles()), SplitLines(computer.ExportRegistry())};
}

// The lines of `after` that `before` lacks, and those it lost, each marked.
inline std::vector<std::string> Differences(const std::vector<std::string>& before,
                                            const std::vector<std::string>& after) {
  std::vector<std::string> changed;
  for (const std::string& line : after) {
    if (std::find(before.begin(), before.end(), line) == before.end()) changed.push_back("+ " + line);
  }
  for (const std::string& line : before) {
    if (std::find(after.begin(), after.end(), line) == after.end()) changed.push_back("- " + line);
  }
  return changed;
}

// A package: program settings, copy lines (each source is made in the setup
// folder with the text "new " + its name) and further sections.
inline std::string Package(std::initializer_list<std::string_view> settings,
                           std::initializer_list<std::string_view> copyLines,
                           const std::string& sections = {}) {
  std::string text = "<PROGRAMINFO>\r\nNAME:Test App\r\nVERSION:1.0\r\n";
  for (std::string_view line : settings) text += std::string(line) + "\r\n";
  text += "</PROGRAMINFO>\r\n<INSTALL>\r\napp.exe<TO><PROGRAMFOLDER>\\app.exe\r\n";
  for (std::string_view line : copyLines) text += std::string(line) + "\r\n";
  return text + "</INSTALL>\r\n" + sections;
}

class UninstallFixture : public RegistryFixture {
 public:
  explicit UninstallFixture(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : RegistryFixture(std::move(profile)) {
    uninstaller::InstallSimUninstaller(computer);
  }

  // Parses the package and chooses the folder as the interface leaves it.
  RunState& Ready(const std::string& definition, const std::function<void(RunState&)>& adjust = {}) {
    RunState& state = run.state;
    state.SetupFolder = SetupFolder();
    state.facts.OsPlatform = static_cast<std::int32_t>(computer.system().GetVersion().platformId);
    state.facts.Is64BitWindows = computer.profile().is64Bit;
    ResolveSystemFolders(run, FolderOwner::Splash);
    Parse(definition);
    state.facts.TempFolder = "C:\\WINDOWS\\TEMP";
    computer.AddFolder(state.facts.TempFolder);
    computer.AddFile(SetupFolder() + "\\app.exe", "application");
    run.destination.ProgramPath = kProgramPath;
    run.install.DoingTheInstall = true;
    state.InstallScope = 1;
    state.ScopeRegistryRoot = platform::RegistryRoot::LocalMachine;
    if (adjust) adjust(state);
    UseInstallRegistryView(run);
    return state;
  }

  // Runs the installation to its end; false when it ended the run.
  bool Install() {
    bool ended = Ends([&] { RunInstallation(run); }).has_value();
    CloseLog(run);
    return !ended;
  }

  std::string Uninstaller() const { return run.state.UninstallerTarget; }
  std::string DefinitionPath() const { return run.state.UninstallDefinitionPath; }

  // Starts `program` with the arguments as a process of the computer; its
  // exit code.
  std::uint32_t Start(const std::string& program, const std::string& arguments) {
    platform::Processes& processes = computer.processes();
    auto process = processes.StartProcess("\"" + program + "\" " + arguments, "", 1);
    EXPECT_TRUE(process.ok()) << "the uninstaller did not start";
    if (!process) return 0xFFFFFFFF;
    std::uint32_t code = processes.GetExitCode(*process).value_or(0xFFFFFFFF);
    processes.CloseProcess(*process);
    return code;
  }

  // The installed uninstaller on the installation's definition file.
  std::uint32_t Uninstall(const std::string& switches = " /AUTO") {
    return Start(Uninstaller(), DefinitionPath() + switches);
  }

  // What changed since `before`, apart from the installation's log.
  std::vector<std::string> ChangedSince(const ComputerSnapshot& before) {
    ComputerSnapshot now = Snapshot(computer);
    std::vector<std::string> changed = Differences(before.files, now.files);
    std::vector<std::string> registry = Differences(before.registry, now.registry);
    changed.insert(changed.end(), registry.begin(), registry.end());
    std::erase_if(changed, [&](const std::string& line) {
      return !run.state.LogFileName.empty() && line.find(run.state.LogFileName) != std::string::npos;
    });
    return changed;
  }
};

}  // namespace zeb::testing
