// The finishing actions as a table over the dialog's boxes and the
// settings: the closing message, the restart, the program and the read-me
// (opened directly or left to the bootstrap launcher), and the web page.
#include "engine/finish_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine_fixture.h"
#include "platform/network.h"

namespace zeb::testing {
namespace {

constexpr const char* kApp = "C:\\Program Files\\Test App\\app.exe";
constexpr const char* kQuotedApp = "\"C:\\Program Files\\Test App\\app.exe\"";
constexpr const char* kReadme = "C:\\Program Files\\Test App\\read me.txt";

struct FinishCase {
  const char* name = "";
  FinishingChoices choices = {};
  std::function<void(EngineRun&)> adjust = {};
  // What the computer shows afterwards.
  std::vector<std::string> started = {};                 // command lines, in order
  std::optional<std::string> returnFile = std::nullopt;  // the bootstrap return file's text
  const char* returnName = "ZEBBSreturn.dat";
  int restarts = 0;
  std::vector<std::string> opened = {};   // what the shell was asked to open
  std::vector<std::string> forUser = {};  // what the desktop's shell opened for the user
};

FinishingChoices Boxes(bool program, bool readme, bool restartShown = false,
                       bool laterTicked = false) {
  FinishingChoices choices;
  choices.openProgramShown = choices.openProgramTicked = program;
  choices.openReadmeShown = choices.openReadmeTicked = readme;
  choices.restartBoxShown = restartShown;
  choices.restartBoxTicked = laterTicked;
  return choices;
}

void Elevated(EngineRun& setup) {
  setup.run.state.settings.requirements.RequireElevatedAdmin = true;
}

TEST(FinishSequence, DoesWhatTheBoxesAndSettingsAsk) {
  const std::string notepad = "\"C:\\WINDOWS\\notepad.exe\" \"" + std::string(kReadme) + "\"";
  const std::string twoLines = std::string(kQuotedApp) + " /start\r\n" + notepad + "\r\n";
  FinishingChoices shownUnticked = Boxes(false, false);
  shownUnticked.openProgramShown = shownUnticked.openReadmeShown = true;
  const FinishCase cases[] = {
      {.name = "nothing ticked", .choices = shownUnticked},
      // Without elevation the launcher opens both: the program first, each
      // with its program part quoted.
      {.name = "both for the launcher", .choices = Boxes(true, true), .returnFile = twoLines},
      {.name = "the read-me alone", .choices = Boxes(false, true), .returnFile = notepad + "\r\n"},
      {.name = "the update module's file for both",
       .choices = Boxes(true, true),
       .adjust = [](EngineRun& s) { s.run.state.switches.byUpdateModule = true; },
       .returnFile = twoLines,
       .returnName = "ZEBIUBSreturn.dat"},
      // Elevated, the setup program starts them itself.
      {.name = "both started",
       .choices = Boxes(true, true),
       .adjust = Elevated,
       .started = {std::string(kQuotedApp) + " /start", notepad}},
      {.name = "a read-me that is not text opens through the shell",
       .choices = Boxes(false, true),
       .adjust =
           [](EngineRun& s) {
             Elevated(s);
             s.run.state.settings.miscellaneous.OpenReadmeFile =
                 "C:\\Program Files\\Test App\\a.pdf";
           },
       .opened = {"C:\\Program Files\\Test App\\a.pdf"}},
      // From Vista on, an elevated setup program has the desktop's shell
      // open them with the user's ordinary rights, unless the program's
      // manifest asks for administrator rights.
      {.name = "elevated on Vista, for the user",
       .choices = Boxes(true, true),
       .adjust =
           [](EngineRun& s) {
             Elevated(s);
             s.run.state.facts.OsMajor = 6;
             s.run.state.OpenProgramExecutionLevel = "asInvoker";
           },
       .forUser = {kApp, "C:\\WINDOWS\\notepad.exe"}},
      {.name = "elevated on Vista, a program asking for administrator rights",
       .choices = Boxes(true, true),
       .adjust =
           [](EngineRun& s) {
             Elevated(s);
             s.run.state.facts.OsMajor = 6;
             s.run.state.OpenProgramExecutionLevel = "requireAdministrator";
           },
       .started = {std::string(kQuotedApp) + " /start"},
       .forUser = {"C:\\WINDOWS\\notepad.exe"}},
      // From Vista on the builder's runner starts the program with the
      // user's ordinary rights.
      {.name = "through the runner",
       .choices = Boxes(true, false),
       .adjust =
           [](EngineRun& s) {
             s.run.state.facts.OsMajor = 6;
             s.computer.SetRegistryValue(platform::RegistryRoot::LocalMachine,
                                         "SOFTWARE\\ZEB Setup", "AppPath",
                                         platform::RegistryValue::String("C:\\ZEB"));
             s.computer.AddFile("C:\\ZEB\\Internal\\vlib\\VL32C.dll", "MZ");
           },
       .started = {"Rundll32 \"C:\\ZEB\\Internal\\vlib\\VL32C.dll\",RunNonElevated " +
                   std::string(kQuotedApp) + " /start^C:\\Program Files\\Test App"}},
      {.name = "Vista without the runner leaves it to the launcher",
       .choices = Boxes(true, false),
       .adjust = [](EngineRun& s) { s.run.state.facts.OsMajor = 6; },
       .returnFile = std::string(kQuotedApp) + " /start\r\n"},
      // The restart box: ticked means later.
      {.name = "restart now", .choices = Boxes(false, false, true, false), .restarts = 1},
      {.name = "restart later", .choices = Boxes(false, false, true, true)},
      // The web page: only a web address, only online.
      {.name = "the web page",
       .adjust =
           [](EngineRun& s) {
             s.run.state.settings.miscellaneous.OpenUrlOnInstall = "www.example.com";
           },
       .opened = {"http://www.example.com"}},
      {.name = "no page offline",
       .adjust =
           [](EngineRun& s) {
             s.run.state.settings.miscellaneous.OpenUrlOnInstall = "https://example.com";
             s.computer.SetConnection({true, 0x20}, false, 0);
           }},
      {.name = "no program as a page",
       .adjust =
           [](EngineRun& s) {
             s.run.state.settings.miscellaneous.OpenUrlOnInstall = "C:\\Windows\\calc.exe";
           }},
  };
  for (const FinishCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineRun setup;
    RunState& state = setup.run.state;
    setup.run.destination.InitCurrentDir = setup.SetupFolder();
    state.settings.miscellaneous.OpenProgramCommand = std::string(kApp) + " /start";
    state.settings.miscellaneous.OpenReadmeFile = kReadme;
    state.settings.requirements.RequireElevatedAdmin = false;
    setup.computer.RegisterProgram(kApp, [](sim::Computer&, const std::string&) { return 0u; });
    setup.computer.AddFile(kReadme, "read me");
    setup.computer.RegisterProgram(state.facts.WindowsFolder + "\\notepad.exe",
                                   [](sim::Computer&, const std::string&) { return 0u; });
    setup.computer.RegisterProgram(state.facts.SystemFolder + "\\rundll32.exe",
                                   [](sim::Computer&, const std::string&) { return 0u; });
    if (c.adjust) c.adjust(setup);
    bool hidden = false;
    FinishingChoices choices = c.choices;
    choices.hideDialog = [&] { hidden = true; };

    FinishSequence(setup.run, FinishingDialog::SuccessDialog, choices);

    // What the setup program started itself, apart from what the shell
    // started for it.
    std::vector<std::string> opened, forUser, byShell, started;
    for (const auto& execution : setup.computer.ShellExecutions()) {
      (execution.asDesktopUser ? forUser : opened).push_back(execution.file);
      byShell.push_back(execution.commandLine);
    }
    for (const auto& process : setup.computer.StartedProcesses()) {
      if (std::find(byShell.begin(), byShell.end(), process.commandLine) == byShell.end())
        started.push_back(process.commandLine);
    }
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(forUser, c.forUser);
    for (const char* name : {"ZEBBSreturn.dat", "ZEBIUBSreturn.dat"}) {
      EXPECT_EQ(setup.computer.FileContents(state.facts.TempFolder + "\\" + name),
                name == std::string(c.returnName) ? c.returnFile : std::nullopt)
          << name;
    }
    EXPECT_EQ(static_cast<int>(setup.computer.ExitWindowsRequests().size()), c.restarts);
    EXPECT_EQ(hidden, c.restarts == 1);
    // The elevated route changes into the program's folder and back.
    EXPECT_EQ(setup.computer.files().CurrentFolder(), setup.SetupFolder());
  }
}

TEST(FinishSequence, TheClosingMessageComesFirstWhenItHasText) {
  for (const char* message : {"Thank you!", "   "}) {
    EngineRun setup;
    setup.run.state.settings.gui.SuccessEndMessage = message;
    FinishSequence(setup.run, FinishingDialog::Wizard, Boxes(false, false));
    EXPECT_EQ(setup.Transcript().find("Thank you!") != std::string::npos,
              std::string(message) == "Thank you!")
        << setup.Transcript();
  }
}

TEST(SplitProgramCommand, EndsTheProgramAtTheFirstExecutableWord) {
  struct Case {
    const char* command;
    const char* program;
    const char* arguments;
    bool executable;
  };
  const Case cases[] = {
      {"C:\\App\\app.exe", "C:\\App\\app.exe", "", true},
      {"C:\\My App\\app.EXE  /a /b ", "C:\\My App\\app.EXE", "/a /b", true},
      // A later extension in the arguments does not lengthen the program.
      {"C:\\App\\app.exe C:\\Data\\run.bat", "C:\\App\\app.exe", "C:\\Data\\run.bat", true},
      // A folder whose name holds ".exe" is not the program's end.
      {"C:\\my.exe.d\\tool.com -x", "C:\\my.exe.d\\tool.com", "-x", true},
      {"\"C:\\A B\\tool.exe\" -x", "C:\\A B\\tool.exe", "-x", true},
      {"C:\\Docs\\guide.pdf", "C:\\Docs\\guide.pdf", "", false},
  };
  for (const Case& c : cases) {
    ProgramCommand split = SplitProgramCommand(c.command);
    EXPECT_EQ(split.program, c.program) << c.command;
    EXPECT_EQ(split.arguments, c.arguments) << c.command;
    EXPECT_EQ(split.executable, c.executable) << c.command;
  }
  EXPECT_EQ(SplitProgramCommand("C:\\My App\\app.exe /a").CommandLine(),
            "\"C:\\My App\\app.exe\" /a");
  EXPECT_EQ(SplitProgramCommand("C:\\My App\\app.exe /a").Folder(), "C:\\My App");
}

}  // namespace
}  // namespace zeb::testing
