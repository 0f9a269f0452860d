// Running programs that block an upgrade or a patch: which processes match,
// the question and its answers, ending them (asked to close first), and the
// log block.
#include "engine/blocking_processes.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/sim/computer.h"

namespace zeb::testing {
namespace {

constexpr const char* kEarlierFolder = "C:\\Program Files\\Test App 1";

sim::RunningProcess Process(std::string path, std::optional<std::uint32_t> session = 0u) {
  sim::RunningProcess process;
  process.entry.imagePath = std::move(path);
  process.entry.sessionId = session;
  return process;
}

class BlockingProcessesTest : public EngineRun {
 public:
  BlockingProcessesTest() {
    run.state.InstallType = kPatch;
    run.state.settings.program.DeclaredInstallType = kApplicationWithUpgradeSupport;
    run.state.FoundProgramFolder = run.destination.ProgramPath;
    run.state.SilentLevel = 0;
    // The list starts with a process of the program folder: the first one
    // enumerated is never taken.
    computer.SetRunningProcesses({});
    computer.AddRunningProcess(Process(InProgram("first.exe")));
  }

  // The log lines of the check, without their dates.
  std::vector<std::string> CheckLines() {
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& entry : LogEntries()) {
      if (entry.starts_with(" - Since this is a patch or upgrade")) inside = true;
      if (!inside) continue;
      lines.push_back(entry);
      if (entry.empty()) break;
    }
    return lines;
  }

  std::vector<std::string> LogEntries() {
    std::string text = Log();
    std::vector<std::string> entries;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = std::min(text.find("\r\n", start), text.size());
      std::string line = text.substr(start, end - start);
      std::size_t dash = line.find(" - ");
      entries.push_back(dash == std::string::npos ? line : line.substr(dash));
      start = end + 2;
    }
    return entries;
  }

  bool Terminated(std::uint32_t id) const {
    for (const sim::TerminatedProcess& process : computer.TerminatedProcesses()) {
      if (process.id == id) return true;
    }
    return false;
  }
  bool StillRunning(std::uint32_t id) const {
    for (const sim::RunningProcess& process : computer.RunningProcesses()) {
      if (process.entry.id == id) return true;
    }
    return false;
  }
  bool Asked() const { return Transcript().find("InstallQuestion") != std::string::npos; }
};

TEST(BlockingProcessMatch, TakesExactTargetsAndFolderMembersOfThisSessionOnly) {
  BlockingProcessesTest setup;
  sim::Computer& computer = setup.computer;
  const std::uint32_t app = computer.AddRunningProcess(Process(setup.InProgram("app.exe")));
  const std::uint32_t deeper = computer.AddRunningProcess(Process(setup.InProgram("bin\\x.EXE")));
  const std::uint32_t prefix =
      computer.AddRunningProcess(Process("C:\\Program Files\\Test Apps\\other.exe"));
  const std::uint32_t shared = computer.AddRunningProcess(Process("C:\\Shared\\tool.exe"));
  const std::uint32_t otherUser =
      computer.AddRunningProcess(Process(setup.InProgram("app.exe"), 3u));
  const std::string own = computer.CurrentProcess().executablePath;
  const std::string first = setup.InProgram("first.exe");

  struct Case {
    std::string path;
    bool folderMode;
    std::vector<std::uint32_t> ids;
  };
  const Case cases[] = {
      {setup.InProgram("APP.exe"), false, {app}},
      {"C:\\Shared\\tool.exe", false, {shared}},
      {"C:\\Shared\\other.exe", false, {}},
      {first, false, {}},  // the first enumerated process
      {own, false, {}},    // the setup program itself
      {setup.run.destination.ProgramPath, true, {app, deeper}},
      {setup.run.destination.ProgramPath + "\\", true, {app, deeper}},
      {"c:\\program files\\test app\\bin", true, {deeper}},
      {"C:\\Shared", true, {shared}},
      {"C:\\Shar", true, {}},
      {"", true, {}},  // no folder: nothing, not everything
  };
  BlockingProcessCheck check;
  ASSERT_TRUE(ListRunningProcesses(setup.run, check));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    check.BlockingProcesses.clear();
    EXPECT_EQ(MatchProcesses(setup.run, check, c.path, c.folderMode), c.ids.size());
    std::vector<std::uint32_t> ids;
    for (const BlockingProcess& process : check.BlockingProcesses) ids.push_back(process.id);
    EXPECT_EQ(ids, c.ids);
  }
  (void)prefix;
  (void)otherUser;
}

TEST(BlockingProcessMatch, OnXpX64ABareNameMatchesUnlessItIsASetupProgram) {
  BlockingProcessesTest setup;
  setup.run.state.facts.OsMajor = 5;
  setup.run.state.facts.OsMinor = 2;
  setup.run.state.facts.Is64BitWindows = true;
  const std::uint32_t tool = setup.computer.AddRunningProcess(Process("TOOL.EXE "));
  setup.computer.AddRunningProcess(Process("setup.exe"));
  setup.computer.AddRunningProcess(Process("ZEBInternetUpdaterX.exe"));

  BlockingProcessCheck check;
  ASSERT_TRUE(ListRunningProcesses(setup.run, check));
  EXPECT_EQ(MatchProcesses(setup.run, check, "C:\\Tools\\tool.exe", false), 1u);
  EXPECT_EQ(check.BlockingProcesses.at(0).id, tool);
  EXPECT_EQ(MatchProcesses(setup.run, check, "C:\\Tools\\Setup.exe", false), 0u);
  EXPECT_EQ(MatchProcesses(setup.run, check, "C:\\Tools\\zebinternetupdaterx.exe", false), 0u);
  // Folder mode knows no names.
  EXPECT_EQ(MatchProcesses(setup.run, check, "C:\\Tools", true), 0u);
}

TEST(EndBlockingProcesses, AsksWindowsToCloseBeforeTerminatingWhatIsLeft) {
  BlockingProcessesTest setup;
  sim::Computer& computer = setup.computer;
  sim::RunningProcess closes = Process(setup.InProgram("editor.exe"));
  closes.closesWhenAsked = true;
  sim::RunningProcess windowless = Process(setup.InProgram("service.exe"));
  windowless.hasWindow = false;
  const std::uint32_t closer = computer.AddRunningProcess(closes);
  const std::uint32_t stubborn = computer.AddRunningProcess(Process(setup.InProgram("app.exe")));
  const std::uint32_t hidden = computer.AddRunningProcess(windowless);
  const std::uint64_t before = computer.clock().TickCount();

  const std::vector<BlockingProcess> blocking = {{closer, setup.InProgram("editor.exe")},
                                                 {stubborn, setup.InProgram("app.exe")},
                                                 {stubborn, setup.InProgram("app.exe")},
                                                 {hidden, setup.InProgram("service.exe")}};
  EXPECT_TRUE(EndBlockingProcesses(setup.run, blocking));

  EXPECT_EQ(computer.CloseRequests(), (std::vector<std::uint32_t>{closer, stubborn}));
  EXPECT_FALSE(setup.Terminated(closer));
  EXPECT_TRUE(setup.Terminated(stubborn));
  EXPECT_TRUE(setup.Terminated(hidden));
  EXPECT_EQ(computer.TerminatedProcesses().size(), 2u);
  // The stubborn one had its few seconds before it was terminated.
  const std::uint64_t waited = computer.clock().TickCount() - before;
  EXPECT_GE(waited, 4000u);
  EXPECT_LE(waited, 6000u);
  // The debug privilege is off again.
  EXPECT_TRUE(computer.EnabledPrivileges().empty());
}

TEST(EndBlockingProcesses, AProcessThatCannotBeEndedFailsAndOneAlreadyGoneDoesNot) {
  BlockingProcessesTest setup;
  const std::uint32_t locked =
      setup.computer.AddRunningProcess(setup.InProgram("locked.exe"), {}, false);
  EXPECT_TRUE(EndBlockingProcesses(setup.run, {{9999, setup.InProgram("gone.exe")}}));
  EXPECT_FALSE(EndBlockingProcesses(setup.run, {{locked, setup.InProgram("locked.exe")}}));
  EXPECT_TRUE(setup.StillRunning(locked));
}

TEST(CheckBlockingProcesses, LogsTheProcessesAndTheMatchesAndEndsThemOnYes) {
  BlockingProcessesTest setup;
  sim::Computer& computer = setup.computer;
  setup.run.state.FoundProgramFolder = kEarlierFolder;
  computer.AddFolder("C:\\Tools\\sub");
  computer.AddFile("C:\\Tools\\helper.exe", "x");
  computer.AddFile("C:\\Tools\\sub\\deep.exe", "x");
  setup.run.state.InstallEntries = {
      {"", ""},  // the uninstaller's entry, not filled yet
      {"tools\\*.exe", "C:\\Tools\\*.exe"},
      {"lib.dll", "C:\\Shared\\lib.dll"},
      {"app.exe", setup.InProgram("app.exe")},
  };
  const std::uint32_t helper = computer.AddRunningProcess(Process("C:\\Tools\\helper.exe"));
  computer.AddRunningProcess(Process("C:\\Tools\\sub\\deep.exe"));  // not recursive
  const std::uint32_t app = computer.AddRunningProcess(Process(setup.InProgram("app.exe")));
  const std::uint32_t old =
      computer.AddRunningProcess(Process(std::string(kEarlierFolder) + "\\old.exe"));
  setup.forms.Answer("InstallQuestion: press cmdYes");

  std::vector<std::string> expected = {
      " - Since this is a patch or upgrade, check to see if any running processes match any of "
      "the target paths",
      " - First we are going to see if we can get the running processes",
      " - We got the currently running processes",
      " - **BEGIN RUNNING PROCESSES**",
  };
  // Every process but the first, the program itself last.
  for (const sim::RunningProcess& process : computer.RunningProcesses()) {
    if (process.entry.imagePath == setup.InProgram("first.exe")) continue;
    expected.push_back(" - " + process.entry.imagePath +
                       "    ProcID:" + std::to_string(process.entry.id));
  }
  const sim::ProcessContext& self = computer.CurrentProcess();
  expected.push_back(" - " + self.executablePath + "    ProcID:" + std::to_string(self.id));
  for (const char* line :
       {" - **END RUNNING PROCESSES**",
        " - Check to see if any non-install folder files from the target paths are running",
        " - Interferring Process: C:\\Tools\\helper.exe",
        " - Check if any install folder files are currently running processes",
        " - Inteferring Process: One or more files in: C:\\Program Files\\Test App",
        " - Check if any patch/upgrade path files are currently running processes",
        " - Interferring Process: One or more files in: C:\\Program Files\\Test App 1",
        " - One or more interferring currently running processes found - prompt user to end "
        "them",
        " - User wants them to end, so we'll kill the processes",
        " - Processes killed successfully - now continuing", ""}) {
    expected.push_back(line);
  }

  CheckBlockingProcesses(setup.run);

  EXPECT_EQ(setup.CheckLines(), expected);

  EXPECT_TRUE(setup.Asked());
  EXPECT_TRUE(setup.Terminated(helper));
  EXPECT_TRUE(setup.Terminated(app));
  EXPECT_TRUE(setup.Terminated(old));
  EXPECT_EQ(computer.TerminatedProcesses().size(), 3u);
  // Eight seconds pass, the windows kept alive, before the installation goes on.
  EXPECT_EQ(computer.PumpingWaits().back(), "ZEBEndProgramsWait");
}

TEST(CheckBlockingProcesses, WithNothingRunningAsksNothing) {
  BlockingProcessesTest setup;
  setup.computer.AddRunningProcess(Process("C:\\Elsewhere\\tool.exe"));
  CheckBlockingProcesses(setup.run);
  const std::vector<std::string> lines = setup.CheckLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], " - No problematic currently running processes found");
  EXPECT_FALSE(setup.Asked());
}

TEST(CheckBlockingProcesses, ASilentRunEndsThemWithoutAsking) {
  for (int silentLevel : {1, 2}) {
    SCOPED_TRACE(silentLevel);
    BlockingProcessesTest setup;
    setup.run.state.SilentLevel = silentLevel;
    const std::uint32_t app = setup.computer.AddRunningProcess(Process(setup.InProgram("app.exe")));
    CheckBlockingProcesses(setup.run);
    EXPECT_FALSE(setup.Asked());
    // Asked to close first, as in an ordinary run.
    EXPECT_EQ(setup.computer.CloseRequests(), std::vector<std::uint32_t>{app});
    EXPECT_TRUE(setup.Terminated(app));
  }
}

// A very silent upgrade shows no window: it goes on without the notice.
TEST(CheckBlockingProcesses, AProgramThatCannotBeEndedIsReportedOrStopsAVerySilentPatch) {
  struct Case {
    const char* name;
    const char* declaredType;
    int silentLevel;
    bool stops;
    bool notice;
  };
  const Case cases[] = {
      {"upgrade", kApplicationWithUpgradeSupport, 0, false, true},
      {"patch", kPatch, 0, false, true},
      {"very silent upgrade", kApplicationWithUpgradeSupport, 2, false, false},
      {"very silent patch", kPatch, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockingProcessesTest setup;
    setup.run.state.settings.program.DeclaredInstallType = c.declaredType;
    setup.run.state.SilentLevel = c.silentLevel;
    setup.computer.AddRunningProcess(setup.InProgram("locked.exe"), {}, false);
    setup.forms.Answer("InstallQuestion: press cmdYes");

    const std::optional<std::uint32_t> ended =
        setup.Ends([&] { CheckBlockingProcesses(setup.run); });

    const std::string returnFile = setup.run.state.facts.TempFolder + "\\zebreturnerror.dat";
    const std::string log = setup.LogText();
    EXPECT_NE(log.find(" - One or more processes couldn't be stopped - alert user to close their "
                       "programs manually, then continue"),
              std::string::npos);
    EXPECT_EQ(ended.has_value(), c.stops);
    EXPECT_EQ(setup.computer.Exists(returnFile), c.stops);
    const bool noticed =
        setup.Transcript().find(
            "couldn't be ended. It is recommended that you manually close all "
            "of your non-Setup-related open programs before clicking OK.") != std::string::npos;
    EXPECT_EQ(noticed, c.notice);
    if (c.stops) {
      EXPECT_EQ(setup.computer.FileContents(returnFile).value_or(""),
                "One or more of your open processes needed to be closed for install to be "
                "successful, but couldn't be automatically ended.\r\n");
    } else {
      EXPECT_EQ(setup.computer.PumpingWaits().back(), "ZEBEndProgramsWait");
    }
  }
}

TEST(CheckBlockingProcesses, NoRefusesOnlyAnUpgradeIntoItsOwnFolderWithAProgramOfIt) {
  struct Case {
    const char* name;
    const char* declaredType;
    const char* earlierFolder;  // empty: the same as the new one
    bool inProgramFolder;       // else only a target outside it runs
    bool refused;
  };
  const Case cases[] = {
      {"upgrade into the same folder", kApplicationWithUpgradeSupport, "", true, true},
      {"upgrade into another folder", kApplicationWithUpgradeSupport, kEarlierFolder, true, false},
      {"only an outside target runs", kApplicationWithUpgradeSupport, "", false, false},
      {"patch", kPatch, "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockingProcessesTest setup;
    setup.run.state.settings.program.DeclaredInstallType = c.declaredType;
    if (*c.earlierFolder != '\0') setup.run.state.FoundProgramFolder = c.earlierFolder;
    setup.run.state.InstallEntries = {{"lib.dll", "C:\\Shared\\lib.dll"}};
    const std::uint32_t blocking = setup.computer.AddRunningProcess(
        Process(c.inProgramFolder ? setup.InProgram("app.exe") : "C:\\Shared\\lib.dll"));
    setup.forms.Answer("InstallQuestion: press cmdNo");

    const std::optional<std::uint32_t> ended =
        setup.Ends([&] { CheckBlockingProcesses(setup.run); });

    EXPECT_EQ(ended.has_value(), c.refused);
    EXPECT_TRUE(setup.StillRunning(blocking));
    EXPECT_TRUE(setup.computer.CloseRequests().empty());
    const std::string log = setup.LogText();
    const bool refusalLogged =
        log.find(
            " - The user doesn't want them to end, but this is an upgrade where the OLD "
            "folder and NEW folder are the same and one of the processes is in the folder - "
            "cannot continue.") != std::string::npos;
    EXPECT_EQ(refusalLogged, c.refused);
    const bool noticed =
        setup.Transcript().find(
            "Because of the nature of this upgrade, since you chose not to end "
            "the interferring processes, the upgrade cannot continue.  You "
            "should manually close all open programs and then try again.") != std::string::npos;
    EXPECT_EQ(noticed, c.refused);
    if (!c.refused) {
      EXPECT_EQ(setup.CheckLines().rbegin()[1],
                " - User doesn't want them to end, so we'll leave the processes alone");
    }
  }
}

}  // namespace
}  // namespace zeb::testing
