// A package whose start-up has run on a fresh simulated computer, with the
// program folder chosen and the log open, ready for the file phase.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "definition/install_section.h"
#include "definition/program_folder.h"
#include "engine/file_copy.h"
#include "../log/log_fixture.h"

namespace zeb::testing {

inline constexpr const char* kProgramFolder = "C:\\Program Files\\Test App";

// A package that installs the <INSTALL> lines given.
inline std::string PackageInstalling(std::initializer_list<std::string_view> installLines,
                                     std::initializer_list<std::string_view> programInfo = {}) {
  std::string text = "<PROGRAMINFO>\r\nNAME:Test App\r\nVERSION:1.0\r\n";
  for (std::string_view line : programInfo) text += std::string(line) + "\r\n";
  text += "</PROGRAMINFO>\r\n<INSTALL>\r\n";
  for (std::string_view line : installLines) text += std::string(line) + "\r\n";
  return text + "</INSTALL>\r\n";
}

class CopyFixture : public StartedRun {
 public:
  explicit CopyFixture(std::initializer_list<std::string_view> installLines,
                       sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : StartedRun(std::move(profile), PackageInstalling(installLines)) {}

  // What the installation does before its file phase: the program folder,
  // the log, and the uninstaller's temporary copy as entry 1.
  void PrepareInstallation(const std::string& programFolder = kProgramFolder) {
    run.destination.ProgramPath = programFolder;
    computer.AddFolder(programFolder);
    ExpandProgramFolder(run);
    OpenLog(run);
    RunState& state = run.state;
    if (state.UninstallerEntry == 1) {
      state.UninstallerTempCopy = state.facts.TempFolder + "\\S-" + state.UninstallerFileName;
      state.UninstallerTarget = programFolder + "\\" + state.UninstallerFileName;
      computer.AddFile(state.UninstallerTempCopy, "uninstaller");
      state.InstallEntries[0].Source = state.UninstallerTempCopy;
      state.InstallEntries[0].Target = state.UninstallerTarget;
    }
  }

  // Adds a payload file beside Setup.exe.
  void AddPayload(const std::string& relativePath, const std::string& contents = "payload") {
    computer.AddFile(SetupFolder() + "\\" + relativePath, contents);
  }

  // Runs the file phase; the exit code when it ended the run.
  std::optional<std::uint32_t> Copy() {
    return Ends([&] { CopyFiles(run); });
  }

  std::string Log() {
    FlushLog(run);
    return LogText();
  }

  std::string Contents(const std::string& path) const {
    return computer.FileContents(path).value_or("<missing>");
  }

  std::uint32_t Attributes(const std::string& path) {
    return computer.files().GetAttributes(path).value_or(0);
  }

  std::string InProgram(const std::string& relative) const {
    return std::string(kProgramFolder) + "\\" + relative;
  }
};

}  // namespace zeb::testing
