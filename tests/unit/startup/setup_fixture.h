// A setup run on a fresh simulated computer, for tests that look at the
// run's state as well as at what the user saw.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "core/run.h"
#include "forms/form.h"
#include "forms/headless/headless_backend.h"
#include "forms/headless/user_actions.h"
#include "picture_fixture.h"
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

// The user of a test: answers from the test's script; a wizard the script
// does not answer is closed, so that a run that is not about the wizard ends
// at its first window.
class TestUser : public toolkit::headless::UserAgent {
 public:
  explicit TestUser(toolkit::headless::ScriptedAgent& script) : script_(script) {}

  bool Act(toolkit::headless::HeadlessBackend& backend, toolkit::Form& window, bool busy) override {
    return script_.Act(backend, window, busy);
  }
  bool ActWhenStuck(toolkit::headless::HeadlessBackend& backend, toolkit::Form& window) override {
    if (window.name() != "frmWizard1") return script_.ActWhenStuck(backend, window);
    Perform(backend, window, toolkit::headless::ParseRule("frmWizard1: close").actions[0]);
    return true;
  }

 private:
  toolkit::headless::ScriptedAgent& script_;
};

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
    forms.SetAgent(user);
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

  // The temporary folder, holding the installation animation's picture
  // when `picture` names one of tests/fixtures/pictures.
  void UseTempFolder(const std::string& picture = {}) {
    run.state.facts.TempFolder = "C:\\TEMP";
    computer.AddFolder("C:\\TEMP");
    if (!picture.empty()) computer.AddFile("C:\\TEMP\\ZEBTEMP.GIF", PictureFixture(picture));
  }

  sim::Computer computer;
  toolkit::headless::HeadlessBackend forms;
  TestUser user{forms.script()};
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
