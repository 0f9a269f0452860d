// 64-bit Windows as the 32-bit program sees it: file-system redirection of
// the System folder, for files and for programs started from there, and the
// environment of a 32-bit process.
#include <gtest/gtest.h>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;

TEST(SimRedirection, TheSystemFolderMeansSysWow64WhileRedirectionIsOn) {
  Computer computer(MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
  platform::FileSystem& files = computer.files();
  EXPECT_EQ(files.SystemFolder().value_or(""), "C:\\Windows\\system32");
  EXPECT_EQ(files.SystemWow64Folder().value_or(""), "C:\\Windows\\SysWOW64");

  ASSERT_TRUE(files.WriteFile("C:\\Windows\\System32\\a.dll", "32"));
  EXPECT_EQ(computer.FileContents("C:\\Windows\\SysWOW64\\a.dll"), "32");
  EXPECT_FALSE(computer.Exists("C:\\Windows\\System32\\a.dll"));
  // Folders Windows shares between both views are not redirected.
  ASSERT_TRUE(files.CreateFolder("C:\\Windows\\System32\\drivers"));
  EXPECT_TRUE(computer.Exists("C:\\Windows\\SysWOW64\\drivers"));

  ASSERT_TRUE(files.DisableWow64FsRedirection());
  ASSERT_TRUE(files.WriteFile("\\\\?\\C:\\Windows\\System32\\a.dll", "64"));
  EXPECT_EQ(computer.FileContents("C:\\Windows\\System32\\a.dll"), "64");
  ASSERT_TRUE(files.RevertWow64FsRedirection());
  EXPECT_EQ(files.ReadFile("C:\\Windows\\System32\\a.dll").value_or(""), "32");
  // "Sysnative" names the real System folder (Vista and later).
  EXPECT_EQ(files.ReadFile("C:\\Windows\\Sysnative\\a.dll").value_or(""), "64");
}

TEST(SimRedirection, XpX64HasNoSysnative) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXPx64));
  EXPECT_EQ(computer.files().GetAttributes("C:\\WINDOWS\\Sysnative\\notepad.exe").error(),
            OsError::PathNotFound);
}

TEST(SimRedirection, ThirtyTwoBitWindowsHasNone) {
  Computer computer(MakeProfile(WindowsVersion::Windows7));
  EXPECT_EQ(computer.files().DisableWow64FsRedirection().error(), OsError::CallNotImplemented);
  EXPECT_EQ(computer.files().RevertWow64FsRedirection().error(), OsError::CallNotImplemented);
  EXPECT_EQ(computer.files().SystemWow64Folder().error(), OsError::CallNotImplemented);
  EXPECT_EQ(computer.system().IsWow64Process().value_or(true), false);
}

TEST(SimRedirection, ProgramsStartedFromTheSystemFolderAreRedirectedToo) {
  Computer computer(MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
  computer.RegisterProgram("C:\\Windows\\SysWOW64\\tool.exe",
                           [](Computer&, const std::string&) { return 32u; });
  computer.RegisterProgram("C:\\Windows\\System32\\tool.exe", [](Computer& c, const std::string&) {
    // A 64-bit program: its own paths are not redirected.
    EXPECT_TRUE(c.files().WriteFile("C:\\Windows\\System32\\from64.txt", "x"));
    return 64u;
  });
  platform::Processes& processes = computer.processes();
  auto exitCodeOf = [&processes](const std::string& commandLine) {
    auto started = processes.StartProcess(commandLine, "", 1);
    return started ? processes.GetExitCode(*started).value_or(0) : 0;
  };
  EXPECT_EQ(exitCodeOf("C:\\Windows\\System32\\tool.exe"), 32u);
  EXPECT_EQ(exitCodeOf("tool"), 32u);  // the System folder is searched, redirected
  ASSERT_TRUE(computer.files().DisableWow64FsRedirection());
  EXPECT_EQ(exitCodeOf("C:\\Windows\\System32\\tool.exe"), 64u);
  EXPECT_TRUE(computer.Exists("C:\\Windows\\System32\\from64.txt"));
}

TEST(SimRedirection, Regsvr32RegistersTheLibraryItsViewSees) {
  Computer computer(MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
  computer.AddFile("C:\\Windows\\SysWOW64\\lib.dll", "MZ 32");
  computer.AddFile("C:\\Windows\\System32\\lib.dll", "MZ 64");
  platform::Processes& processes = computer.processes();
  ASSERT_TRUE(processes.StartProcess(
      "C:\\Windows\\System32\\regsvr32.exe /s C:\\Windows\\System32\\lib.dll", "", 0));
  ASSERT_TRUE(computer.files().DisableWow64FsRedirection());
  auto started = processes.StartProcess(
      "C:\\Windows\\System32\\regsvr32.exe /u /s C:\\Windows\\System32\\lib.dll", "", 0);
  ASSERT_TRUE(started);
  EXPECT_EQ(processes.GetExitCode(*started).value_or(99), 0u);
  ASSERT_EQ(computer.RegistrationCalls().size(), 2u);
  EXPECT_EQ(computer.RegistrationCalls()[0].libraryPath, "C:\\Windows\\SysWOW64\\lib.dll");
  EXPECT_TRUE(computer.RegistrationCalls()[0].registerServer);
  EXPECT_EQ(computer.RegistrationCalls()[1].libraryPath, "C:\\Windows\\system32\\lib.dll");
  EXPECT_FALSE(computer.RegistrationCalls()[1].registerServer);
}

TEST(SimRedirection, TheEnvironmentOfA32BitProcess) {
  Computer x64(MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
  platform::SystemInfo& system = x64.system();
  EXPECT_EQ(system.GetEnvironmentVariable("PROCESSOR_ARCHITECTURE").value_or(""), "x86");
  EXPECT_EQ(system.GetEnvironmentVariable("processor_architew6432").value_or(""), "AMD64");
  EXPECT_EQ(system.GetEnvironmentVariable("ProgramFiles").value_or(""), "C:\\Program Files (x86)");
  EXPECT_EQ(system.GetEnvironmentVariable("ProgramW6432").value_or(""), "C:\\Program Files");
  EXPECT_TRUE(system.IsWow64Process().value_or(false));

  Computer x86(MakeProfile(WindowsVersion::WindowsXP));
  EXPECT_EQ(x86.system().GetEnvironmentVariable("PROCESSOR_ARCHITEW6432").error(),
            OsError::FileNotFound);
  EXPECT_EQ(x86.system().GetEnvironmentVariable("ProgramFiles").value_or(""), "C:\\Program Files");
  Computer old(MakeProfile(WindowsVersion::Windows98));
  EXPECT_EQ(old.system().GetEnvironmentVariable("PROCESSOR_ARCHITECTURE").error(),
            OsError::FileNotFound);
}

}  // namespace
}  // namespace zeb::sim
