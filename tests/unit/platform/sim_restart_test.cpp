// Work left for the next restart: renames recorded by MoveFileEx on NT and
// by WinInit.ini on Windows 95, 98 and ME, and the RunOnce values.
#include <gtest/gtest.h>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;
using platform::RegistryRoot;

TEST(SimRestart, PendingRenamesHappenAtTheRestart) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  computer.AddFile("C:\\App\\zebprocren1.dat", "new");
  computer.AddFile("C:\\App\\in use.dll", "old");
  computer.AddFile("C:\\App\\obsolete.txt", "x");
  computer.SetFileInUse("C:\\App\\in use.dll");
  platform::FileSystem& files = computer.files();
  ASSERT_TRUE(files.MoveFileAtRestart("C:\\APP\\ZEBPRO~1.DAT", "C:\\APP\\INUSE~1.DLL"));
  ASSERT_TRUE(files.MoveFileAtRestart("C:\\App\\obsolete.txt", ""));
  ASSERT_EQ(computer.PendingRenames().size(), 2u);
  EXPECT_EQ(computer.PendingRenames()[1].target, "");
  // Windows keeps them in the registry until then.
  const std::string sessionManager = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";
  auto pending = computer.RegistryValueAt(RegistryRoot::LocalMachine, sessionManager,
                                          "PendingFileRenameOperations");
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->type, platform::RegistryValueType::MultiString);
  EXPECT_NE(pending->data.find("\\??\\C:\\App\\obsolete.txt"), std::string::npos);
  EXPECT_EQ(computer.FileContents("C:\\App\\in use.dll"), "old");

  computer.Restart();
  EXPECT_EQ(computer.FileContents("C:\\App\\in use.dll"), "new");
  EXPECT_FALSE(computer.Exists("C:\\App\\zebprocren1.dat"));
  EXPECT_FALSE(computer.Exists("C:\\App\\obsolete.txt"));
  EXPECT_TRUE(computer.PendingRenames().empty());
  EXPECT_FALSE(computer.RegistryValueAt(RegistryRoot::LocalMachine, sessionManager,
                                        "PendingFileRenameOperations"));
  EXPECT_EQ(computer.RestartCount(), 1);
}

TEST(SimRestart, RenamesAtRestartNeedNtAndAnAdministrator) {
  Computer old(MakeProfile(WindowsVersion::WindowsME));
  EXPECT_EQ(old.files().MoveFileAtRestart("C:\\a", "C:\\b").error(), OsError::CallNotImplemented);
  Profile user = MakeProfile(WindowsVersion::Windows7);
  user.isAdministrator = false;
  Computer limited(user);
  EXPECT_EQ(limited.files().MoveFileAtRestart("C:\\a", "C:\\b").error(), OsError::AccessDenied);
}

TEST(SimRestart, WinInitRenameLinesRunOnWindows9x) {
  Computer computer(MakeProfile(WindowsVersion::Windows98));
  computer.AddFile("C:\\App\\zebprocren1.dat", "new");
  computer.AddFile("C:\\App\\shared.dll", "old");
  computer.AddFile("C:\\App\\gone.txt", "x");
  computer.AddFile("C:\\WINDOWS\\WININIT.INI",
                   "[Settings]\r\nx=C:\\App\\gone.txt\r\n[Rename]\r\n"
                   "C:\\APP\\SHARED.DLL=C:\\APP\\ZEBPRO~1.DAT\r\nNUL=C:\\App\\gone.txt\r\n");
  computer.Restart();
  EXPECT_EQ(computer.FileContents("C:\\App\\shared.dll"), "new");
  EXPECT_FALSE(computer.Exists("C:\\App\\gone.txt"));
  EXPECT_FALSE(computer.Exists("C:\\WINDOWS\\WININIT.INI"));
  EXPECT_TRUE(computer.Exists("C:\\WINDOWS\\WININIT.BAK"));
}

TEST(SimRestart, RunOnceValuesRunOnceAfterTheRestart) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  int runs = 0;
  std::string arguments;
  computer.RegisterProgram("C:\\App\\uninstall.exe", [&](Computer& c, const std::string&) {
    ++runs;
    arguments = c.CurrentProcess().commandArguments;
    return 0u;
  });
  computer.AddFolder("C:\\App");
  const std::string runOnce = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
  ASSERT_TRUE(computer.registry().WriteValue(
      RegistryRoot::CurrentUser, runOnce, "ZEBRegMod",
      platform::RegistryValue::String("C:\\App\\uninstall.exe /PROCREG:C:\\App"), 0x3F));
  computer.Restart();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(arguments, "/PROCREG:C:\\App");
  EXPECT_FALSE(computer.RegistryValueAt(RegistryRoot::CurrentUser, runOnce, "ZEBRegMod"));
  computer.Restart();
  EXPECT_EQ(runs, 1);
}

TEST(SimRestart, ARestartEndsProcessesAndMutexes) {
  Computer computer(MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
  ASSERT_TRUE(computer.mutexes().CreateMutex("_MSIExecute", true));
  ASSERT_TRUE(computer.files().DisableWow64FsRedirection());
  computer.AddRunningProcess("C:\\App\\app.exe");
  computer.Restart();
  EXPECT_FALSE(computer.MutexExists("_MSIExecute"));
  EXPECT_TRUE(computer.CurrentProcess().redirectionEnabled);
  for (const RunningProcess& process : computer.RunningProcesses()) {
    EXPECT_NE(process.entry.imagePath, "C:\\App\\app.exe");
  }
}

}  // namespace
}  // namespace zeb::sim
