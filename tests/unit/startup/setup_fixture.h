// A setup run on a fresh simulated computer, for tests that look at the
// run's state as well as at what the user saw.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/run.h"
#include "forms/headless/headless_backend.h"
#include "platform/sim/computer.h"
#include "resources/sim_string_table.h"
#include "ui/setup_windows.h"

namespace zeb::testing {

inline sim::Profile ProfileWithArguments(std::string arguments,
                                         sim::Profile profile = sim::MakeProfile(
                                             sim::WindowsVersion::WindowsXP)) {
  profile.commandArguments = std::move(arguments);
  return profile;
}

// The lines joined with CR LF, as an author's editor writes them.
inline std::string DefinitionText(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

class SetupFixture {
 public:
  explicit SetupFixture(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : computer(std::move(profile)), run(computer, forms) {
    resources::LoadStringTable(computer);
    computer.AddFile(computer.profile().executablePath);
    (void)computer.files().SetCurrentFolder(SetupFolder());
    // As after the language choice of start-up, for tests of single steps.
    run.state.LanguageBase = 100;
    WindowsOf(run);
  }

  std::string SetupFolder() const {
    const std::string& exe = computer.profile().executablePath;
    return exe.substr(0, exe.find_last_of('\\'));
  }

  void WriteDefinition(const std::string& text) {
    computer.AddFile(SetupFolder() + "\\ZEBset.dat", text);
  }

  // Runs the operation; the exit code when it ended the run.
  std::optional<std::uint32_t> Ends(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const sim::ProcessExited& exited) {
      return exited.exitCode;
    }
    return std::nullopt;
  }

  std::string Transcript() const { return forms.transcript().Format(); }

  sim::Computer computer;
  toolkit::headless::HeadlessBackend forms;
  Run run;
};

// A minimal package: a name and one file to install.
inline std::string MinimalDefinition(std::initializer_list<std::string_view> extraProgramInfo = {},
                                     std::initializer_list<std::string_view> gui = {}) {
  std::string text = "<PROGRAMINFO>\r\nNAME:Test App\r\nVERSION:1.0\r\n";
  for (std::string_view line : extraProgramInfo) text += std::string(line) + "\r\n";
  text += "</PROGRAMINFO>\r\n<GUI>\r\n";
  for (std::string_view line : gui) text += std::string(line) + "\r\n";
  text += "</GUI>\r\n<INSTALL>\r\napp.exe<TO><PROGRAMFOLDER>\\app.exe\r\n</INSTALL>\r\n";
  return text;
}

}  // namespace zeb::testing
