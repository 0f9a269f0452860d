// A run whose definition file is parsed, with its destination folder
// chosen, "<PROGRAMFOLDER>" put into the tables and the installation log
// open, as the registry and uninstall phases find it.
#pragma once

#include <string>
#include <vector>

#include "core/registry_view.h"
#include "definition/program_folder.h"
#include "log/installation_log.h"
#include "../definition/settings_fixture.h"

namespace zeb::testing {

inline constexpr const char* kProgramPath = "C:\\Program Files\\Test App";

class RegistryFixture : public SettingsFixture {
 public:
  explicit RegistryFixture(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : SettingsFixture(std::move(profile)) {}

  // Parses the minimal package with these sections added and prepares the
  // installation; `adjust` changes the parsed settings first.
  RunState& Prepare(const std::string& sections, const std::function<void(RunState&)>& adjust = {}) {
    Parse(MinimalDefinition() + sections);
    RunState& state = run.state;
    state.facts.TempFolder = "C:\\WINDOWS\\TEMP";
    computer.AddFolder(state.facts.TempFolder);
    computer.AddFolder(kProgramPath);
    run.destination.ProgramPath = kProgramPath;
    state.InstallScope = 1;
    state.ScopeRegistryRoot = platform::RegistryRoot::LocalMachine;
    if (adjust) adjust(state);
    UseInstallRegistryView(run);
    ExpandProgramFolder(run);
    OpenLog(run);
    return state;
  }

  // The log's lines from " - " on (the time stamp removed), and the empty
  // lines as "".
  std::vector<std::string> LogEntries() {
    FlushLog(run);
    std::string text = computer.FileContents(run.state.LogFilePath).value_or("");
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      std::size_t dash = line.find(" - ");
      entries.push_back(dash == std::string::npos ? line : line.substr(dash));
      start = end + 2;
    }
    return entries;
  }

  const std::vector<std::string>& Records() const { return run.state.journal.RegistryInverses; }
};

}  // namespace zeb::testing
