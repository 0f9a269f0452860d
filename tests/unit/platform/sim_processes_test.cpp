// Processes on the simulated computer: programs as behaviours, how a
// command line finds its program, children, the running-process list,
// privileges, self-registration and the end of the program's own process.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;

class SimProcesses : public testing::Test {
 protected:
  SimProcesses() : computer(MakeProfile(WindowsVersion::WindowsXP)) {}

  std::uint32_t ExitCodeOf(const std::string& commandLine, const std::string& folder = "") {
    auto started = computer.processes().StartProcess(commandLine, folder, 1);
    EXPECT_TRUE(started) << commandLine;
    if (!started) return 0xDEAD;
    auto code = computer.processes().GetExitCode(*started);
    computer.processes().CloseProcess(*started);
    return code.value_or(0xDEAD);
  }

  Computer computer;
};

TEST_F(SimProcesses, AProgramRunsItsBehaviourAsAChildProcess) {
  ProcessContext seen;
  computer.RegisterProgram("C:\\Program Files\\App\\installer.exe",
                           [&seen](Computer& c, const std::string&) {
                             seen = c.CurrentProcess();
                             EXPECT_EQ(c.resources().CommandArguments(), "/q /log x.txt");
                             return 3010u;
                           });
  EXPECT_EQ(ExitCodeOf("\"C:\\Program Files\\App\\installer.exe\" /q /log x.txt", "C:\\WINDOWS"),
            3010u);
  EXPECT_EQ(seen.executablePath, "C:\\Program Files\\App\\installer.exe");
  EXPECT_EQ(seen.currentFolder, "C:\\WINDOWS");
  EXPECT_NE(seen.id, computer.CurrentProcess().id);
  ASSERT_EQ(computer.StartedProcesses().size(), 1u);
  EXPECT_EQ(computer.StartedProcesses()[0].exitCode, 3010u);
  EXPECT_EQ(computer.CurrentProcess().executablePath, "C:\\Setup\\Setup.exe");  // back again
}

TEST_F(SimProcesses, AnUnknownProgramIsNotFound) {
  EXPECT_EQ(computer.processes().StartProcess("C:\\Nowhere\\x.exe", "", 1).error(),
            OsError::FileNotFound);
  EXPECT_TRUE(computer.StartedProcesses().empty());
  // A program file without a behaviour runs and exits with 0.
  EXPECT_EQ(ExitCodeOf("notepad C:\\readme.txt"), 0u);
  EXPECT_EQ(computer.StartedProcesses().back().programPath, "C:\\WINDOWS\\system32\\notepad.exe");
}

TEST_F(SimProcesses, AnUnquotedPathWithBlanksMayStartAnotherProgram) {
  computer.RegisterProgram("C:\\Program Files\\My App\\app.exe",
                           [](Computer&, const std::string&) { return 1u; });
  EXPECT_EQ(ExitCodeOf("C:\\Program Files\\My App\\app.exe -x"), 1u);
  computer.RegisterProgram("C:\\Program.exe", [](Computer&, const std::string&) { return 2u; });
  EXPECT_EQ(ExitCodeOf("C:\\Program Files\\My App\\app.exe -x"), 2u);
  EXPECT_EQ(ExitCodeOf("\"C:\\Program Files\\My App\\app.exe\" -x"), 1u);
}

TEST_F(SimProcesses, ExitProcessEndsTheProcessWithItsCode) {
  computer.RegisterProgram("C:\\App\\quits.exe", [](Computer& c, const std::string&) {
    c.processes().ExitProcess(7);
    return 0u;  // not reached
  });
  EXPECT_EQ(ExitCodeOf("C:\\App\\quits.exe"), 7u);
  try {
    computer.processes().ExitProcess(0);
    FAIL() << "ExitProcess returned";
  } catch (const ProcessExited& exited) {
    EXPECT_EQ(exited.exitCode, 0u);
  }
}

TEST_F(SimProcesses, AChildsFilesAndMutexesCloseWhenItEnds) {
  computer.RegisterProgram("C:\\App\\uninstaller.exe", [](Computer& c, const std::string&) {
    EXPECT_TRUE(c.mutexes().CreateMutex("ZEBUNINSTALL", true));
    EXPECT_TRUE(c.files().OpenForWriting("C:\\App\\un.log", platform::WriteMode::CreateAlways));
    EXPECT_TRUE(c.MutexExists("ZEBUNINSTALL"));
    return 0u;
  });
  ExitCodeOf("C:\\App\\uninstaller.exe");
  EXPECT_FALSE(computer.MutexExists("ZEBUNINSTALL"));
  EXPECT_TRUE(computer.files().DeleteFile("C:\\App\\un.log"));
}

TEST_F(SimProcesses, TheRunningProcessesCanBeListedAndEnded) {
  std::uint32_t app = computer.AddRunningProcess("C:\\Program Files\\App\\app.exe");
  std::uint32_t stubborn =
      computer.AddRunningProcess("C:\\Program Files\\App\\helper.exe", {}, false);
  auto list = computer.processes().ListProcesses();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->front().id, 0u);  // the idle process comes first
  auto has = [&list](std::uint32_t id) {
    for (const auto& entry : *list) {
      if (entry.id == id) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(app));
  EXPECT_TRUE(has(computer.processes().CurrentProcessId()));

  EXPECT_TRUE(computer.processes().TerminateProcess(app, 0));
  EXPECT_EQ(computer.processes().TerminateProcess(stubborn, 0).error(), OsError::AccessDenied);
  EXPECT_EQ(computer.processes().TerminateProcess(app, 0).error(), OsError::InvalidParameter);
  ASSERT_EQ(computer.TerminatedProcesses().size(), 1u);
  EXPECT_EQ(computer.TerminatedProcesses()[0].imagePath, "C:\\Program Files\\App\\app.exe");
}

TEST_F(SimProcesses, RestartingWindowsNeedsTheShutdownPrivilege) {
  EXPECT_EQ(computer.processes().ExitWindows(platform::exit_windows::Reboot).error(),
            kPrivilegeNotHeld);
  ASSERT_TRUE(computer.processes().EnablePrivilege("SeShutdownPrivilege"));
  ASSERT_TRUE(computer.processes().ExitWindows(platform::exit_windows::Reboot));
  EXPECT_EQ(computer.ExitWindowsRequests(), std::vector<std::uint32_t>{2});

  Profile user = MakeProfile(WindowsVersion::WindowsXP);
  user.isAdministrator = false;
  Computer limited(user);
  EXPECT_TRUE(limited.processes().EnablePrivilege("SeShutdownPrivilege"));
  EXPECT_EQ(limited.processes().EnablePrivilege("SeDebugPrivilege").error(), kNotAllAssigned);
  Computer old(MakeProfile(WindowsVersion::Windows95));
  EXPECT_EQ(old.processes().EnablePrivilege("SeShutdownPrivilege").error(),
            OsError::CallNotImplemented);
  EXPECT_TRUE(old.processes().ExitWindows(platform::exit_windows::Reboot));
}

TEST_F(SimProcesses, SelfRegistrationAnswersAsTheTestSays) {
  computer.AddFile("C:\\App\\good.dll");
  computer.AddFile("C:\\App\\slow.dll");
  computer.AddFile("C:\\App\\bad.ocx");
  computer.SetRegistrationResult("C:\\App\\slow.dll", OsError::Timeout);
  computer.SetRegistrationResult("C:\\App\\bad.ocx", static_cast<std::int32_t>(0x80004005));
  platform::Processes& processes = computer.processes();
  EXPECT_EQ(processes.CallRegistrationEntry("c:\\app\\GOOD.dll", true, 10'000).value_or(-1), 0);
  EXPECT_EQ(processes.CallRegistrationEntry("C:\\App\\missing.dll", true, 10'000).error(),
            OsError::ModuleNotFound);
  std::uint64_t before = computer.clock().TickCount();
  EXPECT_EQ(processes.CallRegistrationEntry("C:\\App\\slow.dll", true, 10'000).error(),
            OsError::Timeout);
  EXPECT_EQ(computer.clock().TickCount() - before, 10'000u);  // it waited
  EXPECT_EQ(processes.CallRegistrationEntry("C:\\App\\bad.ocx", false, 10'000).value_or(0),
            static_cast<std::int32_t>(0x80004005));
  ASSERT_EQ(computer.RegistrationCalls().size(), 3u);
  EXPECT_EQ(computer.RegistrationCalls()[0].libraryPath, "C:\\App\\good.dll");
}

// Real program bytes register as Windows would load them: only a library
// that exports the entry.
TEST_F(SimProcesses, ARealProgramImageRegistersOnlyWhenItExportsTheEntry) {
  auto fixture = [](const std::string& name) {
    std::ifstream in(std::string(ZEB_FIXTURES_DIR) + "/version/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  computer.AddFile("C:\\App\\server.dll", fixture("registering-x86.dll"));
  computer.AddFile("C:\\App\\app.exe", fixture("two-languages-x86.exe"));
  platform::Processes& processes = computer.processes();
  EXPECT_EQ(processes.CallRegistrationEntry("C:\\App\\server.dll", true, 10'000).value_or(-1), 0);
  EXPECT_EQ(processes.CallRegistrationEntry("C:\\App\\server.dll", false, 10'000).value_or(-1), 0);
  EXPECT_EQ(processes.CallRegistrationEntry("C:\\App\\app.exe", true, 10'000).error(),
            OsError::ProcNotFound);
}

TEST_F(SimProcesses, ManifestsAreThoseTheTestGives) {
  computer.AddFile("C:\\App\\app.exe");
  EXPECT_EQ(computer.processes().ReadManifest("C:\\App\\app.exe").error(),
            OsError::ResourceTypeNotFound);
  computer.SetManifest("C:\\App\\app.exe", "<requestedExecutionLevel level=\"asInvoker\"/>");
  EXPECT_EQ(computer.processes().ReadManifest("C:\\App\\app.exe").value_or(""),
            "<requestedExecutionLevel level=\"asInvoker\"/>");
  EXPECT_EQ(computer.processes().ReadManifest("C:\\App\\none.exe").error(),
            OsError::ModuleNotFound);
}

TEST_F(SimProcesses, TheShellOpensDocumentsWithTheirAssociatedProgram) {
  computer.AddFile("C:\\App\\readme.txt", "text");
  platform::Shell& shell = computer.shell();
  auto opened = shell.Execute("", "readme.txt", "", "C:\\App", 1);
  ASSERT_TRUE(opened);
  EXPECT_GT(*opened, 32);
  EXPECT_EQ(computer.StartedProcesses().back().commandLine,
            "C:\\WINDOWS\\system32\\NOTEPAD.EXE C:\\App\\readme.txt");
  EXPECT_EQ(shell.FindExecutable("C:\\App\\readme.txt", "").value_or(""),
            "C:\\WINDOWS\\system32\\notepad.exe");
  EXPECT_TRUE(shell.Execute("open", "http://example.com/", "", "", 1));
  EXPECT_NE(computer.StartedProcesses().back().programPath.find("iexplore.exe"), std::string::npos);
  computer.AddFile("C:\\App\\data.xyz");
  EXPECT_EQ(shell.Execute("", "C:\\App\\data.xyz", "", "", 1).error(), kNoAssociation);
  EXPECT_EQ(shell.Execute("", "C:\\App\\missing.txt", "", "", 1).error(), OsError::FileNotFound);
  EXPECT_EQ(computer.ShellExecutions().size(), 4u);
}

TEST_F(SimProcesses, ShortcutsRoundTrip) {
  platform::ShellLink link;
  link.target = "C:\\Program Files\\App\\app.exe";
  link.arguments = "/x";
  link.iconIndex = 2;
  link.showCommand = 3;
  computer.AddFolder("C:\\Links");
  ASSERT_TRUE(computer.shell().CreateShellLink("C:\\Links\\App.lnk", link));
  EXPECT_EQ(computer.shell().ReadShellLink("C:\\Links\\App.lnk").value_or({}), link);
  EXPECT_EQ(computer.shell().CreateShellLink("C:\\NoFolder\\App.lnk", link).error(),
            OsError::PathNotFound);
}

TEST_F(SimProcesses, ARunningProcessIsOpenedByIdUntilItEnds) {
  std::uint32_t id = computer.AddRunningProcess("C:\\Program Files\\App\\app.exe");
  auto opened = computer.processes().OpenProcess(id);
  ASSERT_TRUE(opened);
  EXPECT_EQ(computer.processes().WaitForProcess(*opened, platform::Infinite).value(),
            platform::WaitOutcome::TimedOut);
  EXPECT_EQ(computer.processes().GetExitCode(*opened).value(), platform::StillActive);
  ASSERT_TRUE(computer.processes().TerminateProcess(id, 1));
  EXPECT_EQ(computer.processes().WaitForProcess(*opened, platform::Infinite).value(),
            platform::WaitOutcome::Exited);
  computer.processes().CloseProcess(*opened);

  EXPECT_EQ(computer.processes().OpenProcess(id).error(), OsError::InvalidParameter);
  EXPECT_TRUE(computer.processes().OpenProcess(computer.processes().CurrentProcessId()));
}

}  // namespace
}  // namespace zeb::sim
