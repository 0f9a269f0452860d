// Fault injection: each failure a test may need is one call away and
// fails exactly the operations it should.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;
using platform::RegistryRoot;

class SimFaults : public testing::Test {
 protected:
  SimFaults() : computer(MakeProfile(WindowsVersion::WindowsXP)), files(computer.files()) {
    computer.AddFile("C:\\App\\a.txt", "a");
    computer.AddFile("C:\\App\\b.txt", "b");
  }
  Computer computer;
  platform::FileSystem& files;
};

TEST_F(SimFaults, TheNthCopyFailsOnce) {
  computer.FailNthCopy(2, OsError::DiskFull);
  EXPECT_TRUE(files.CopyFile("C:\\App\\a.txt", "C:\\App\\1.txt", false));
  EXPECT_EQ(files.CopyFile("C:\\App\\a.txt", "C:\\App\\2.txt", false).error(), OsError::DiskFull);
  EXPECT_FALSE(computer.Exists("C:\\App\\2.txt"));
  EXPECT_TRUE(files.CopyFile("C:\\App\\a.txt", "C:\\App\\3.txt", false));
}

TEST_F(SimFaults, TheNthFolderCreationFailsOnce) {
  computer.FailNthFolderCreation(1, OsError::AccessDenied);
  EXPECT_EQ(files.CreateFolder("C:\\App\\X").error(), OsError::AccessDenied);
  EXPECT_TRUE(files.CreateFolder("C:\\App\\X"));
}

// The general fault: one count over every kind of change, reads not
// counted, the failed call named, and a link counted once.
TEST_F(SimFaults, TheNthChangeOfAnyKindFailsOnceAndIsNamed) {
  computer.FailNthChange(3, OsError::DiskFull);
  EXPECT_TRUE(files.CopyFile("C:\\App\\a.txt", "C:\\App\\1.txt", false));
  EXPECT_TRUE(files.ReadFile("C:\\App\\a.txt").ok());
  EXPECT_TRUE(computer.registry().CreateKey(RegistryRoot::CurrentUser, "Software\\T", 0xF003F));
  EXPECT_EQ(computer.registry()
                .WriteValue(RegistryRoot::CurrentUser, "Software\\T", "v",
                            {platform::RegistryValueType::String, "x", 0}, 0xF003F)
                .error(),
            OsError::DiskFull);
  EXPECT_FALSE(computer.RegistryValueAt(RegistryRoot::CurrentUser, "Software\\T", "v"));
  platform::ShellLink link;
  link.target = "C:\\App\\a.txt";
  EXPECT_TRUE(computer.shell().CreateShellLink("C:\\App\\a.lnk", link));
  EXPECT_TRUE(files.DeleteFile("C:\\App\\1.txt"));

  const auto& calls = computer.ChangeCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].kind, "file copy");
  EXPECT_EQ(calls[1].kind, "registry key creation");
  EXPECT_EQ(calls[2].kind, "registry value write");
  EXPECT_TRUE(calls[2].failed);
  EXPECT_EQ(calls[2].target, "HKEY_CURRENT_USER\\Software\\T [v]");
  EXPECT_EQ(calls[3].kind, "link write");
  EXPECT_EQ(calls[4].kind, "file deletion");

  // Counting again from here, with nothing failing.
  computer.FailNthChange(0);
  EXPECT_TRUE(files.CreateFolder("C:\\App\\X"));
  EXPECT_TRUE(files.RemoveFolder("C:\\App\\X"));
  ASSERT_EQ(computer.ChangeCalls().size(), 2u);
  EXPECT_FALSE(computer.ChangeCalls()[0].failed);
}

// A power cut at the n-th change: the program (and the one that started
// it) ends there with exit code 1, the change is not made, a write cut
// there leaves its first half, nothing the dying programs still try changes
// anything, and the next program runs as usual.
TEST_F(SimFaults, AKillAtTheNthChangeEndsTheProgramsThereWithoutTheChange) {
  std::vector<std::string> reached;
  computer.RegisterProgram("C:\\App\\child.exe", [&](Computer& c, const std::string&) {
    platform::FileSystem& fs = c.files();
    auto file = fs.OpenForWriting("C:\\App\\log.txt", platform::WriteMode::CreateAlways);
    EXPECT_TRUE(file.ok());
    EXPECT_TRUE(fs.WriteToFile(*file, "first line\r\n"));
    reached.push_back("before the cut write");
    (void)fs.WriteToFile(*file, "second line\r\n");
    reached.push_back("after the cut write");
    return 0u;
  });
  computer.RegisterProgram("C:\\App\\parent.exe", [&](Computer& c, const std::string&) {
    try {
      (void)c.processes().StartProcess("C:\\App\\child.exe", "", 1);
    } catch (const ProcessKilled&) {
      // Clean-up on the way out changes nothing.
      EXPECT_FALSE(c.files().DeleteFile("C:\\App\\a.txt"));
      throw;
    }
    reached.push_back("parent after its child");
    return 0u;
  });
  computer.KillAtNthChange(3);
  auto parent = computer.processes().StartProcess("C:\\App\\parent.exe", "", 1);
  ASSERT_TRUE(parent.ok());
  EXPECT_EQ(computer.processes().GetExitCode(*parent).value_or(0), 1u);
  EXPECT_EQ(reached, std::vector<std::string>{"before the cut write"});
  EXPECT_EQ(computer.FileContents("C:\\App\\log.txt"), "first line\r\nsecond");
  EXPECT_TRUE(computer.Exists("C:\\App\\a.txt"));
  ASSERT_EQ(computer.ChangeCalls().size(), 3u);
  EXPECT_TRUE(computer.ChangeCalls()[2].failed);
  EXPECT_NE(computer.ChangeCalls()[2].processId, 0u);

  computer.KillAtNthChange(0);
  EXPECT_TRUE(files.DeleteFile("C:\\App\\b.txt"));
}

struct Operation {
  const char* what;
  std::function<platform::Status(platform::FileSystem&)> run;
};

TEST_F(SimFaults, AFileInUseCannotBeWrittenDeletedReplacedOrMoved) {
  computer.SetFileInUse("C:\\App\\a.txt");
  std::vector<Operation> blocked = {
      {"open for writing",
       [](platform::FileSystem& f) {
         return f.OpenForWriting("C:\\App\\a.txt", platform::WriteMode::Append).status();
       }},
      {"write", [](platform::FileSystem& f) { return f.WriteFile("C:\\App\\a.txt", "x"); }},
      {"delete", [](platform::FileSystem& f) { return f.DeleteFile("C:\\App\\a.txt"); }},
      {"replace",
       [](platform::FileSystem& f) {
         return f.CopyFile("C:\\App\\b.txt", "C:\\App\\a.txt", false);
       }},
      {"move",
       [](platform::FileSystem& f) { return f.MoveFile("C:\\App\\a.txt", "C:\\App\\c.txt"); }},
      {"move its folder",
       [](platform::FileSystem& f) { return f.MoveFile("C:\\App", "C:\\App2"); }},
  };
  for (const Operation& operation : blocked) {
    EXPECT_EQ(operation.run(files).error(), OsError::SharingViolation) << operation.what;
  }
  EXPECT_EQ(files.ReadFile("C:\\App\\a.txt").value_or(""), "a");
  EXPECT_TRUE(files.CopyFile("C:\\App\\a.txt", "C:\\App\\copy.txt", false));
  computer.Restart();  // the process holding it is gone
  EXPECT_TRUE(files.DeleteFile("C:\\App\\a.txt"));
}

TEST_F(SimFaults, AForcedFullDiskRefusesEveryGrowth) {
  computer.ForceDiskFull('C');
  EXPECT_EQ(files.WriteFile("C:\\App\\new.txt", "x").error(), OsError::DiskFull);
  EXPECT_EQ(files.CopyFile("C:\\App\\a.txt", "C:\\App\\c.txt", false).error(), OsError::DiskFull);
  EXPECT_EQ(files.CreateFolder("C:\\App\\Sub").error(), OsError::DiskFull);
  EXPECT_TRUE(files.DeleteFile("C:\\App\\b.txt"));
  computer.ForceDiskFull('C', false);
  EXPECT_TRUE(files.WriteFile("C:\\App\\new.txt", "x"));
}

TEST_F(SimFaults, ReadOnlyMediaRefusesEveryChange) {
  computer.SetReadOnlyMedia('C');
  EXPECT_EQ(files.WriteFile("C:\\App\\new.txt", "x").error(), OsError::WriteProtect);
  EXPECT_EQ(files.DeleteFile("C:\\App\\a.txt").error(), OsError::WriteProtect);
  EXPECT_EQ(files.CreateFolder("C:\\App\\Sub").error(), OsError::WriteProtect);
  EXPECT_EQ(files.SetAttributes("C:\\App\\a.txt", 0).error(), OsError::WriteProtect);
  EXPECT_EQ(files.ReadFile("C:\\App\\a.txt").value_or(""), "a");
}

TEST_F(SimFaults, MissingMediaMakesTheDriveNotReady) {
  computer.SetMediaPresent('C', false);
  EXPECT_EQ(files.ReadFile("C:\\App\\a.txt").error(), OsError::NotReady);
  EXPECT_EQ(files.GetDiskFreeSpace("C:\\").error(), OsError::NotReady);
  computer.SetMediaPresent('C', true);
  EXPECT_TRUE(files.ReadFile("C:\\App\\a.txt"));
}

TEST_F(SimFaults, ADeniedRegistryKeyCannotBeOpenedNorAnythingBelowIt) {
  const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  computer.DenyRegistryKey(RegistryRoot::LocalMachine, key + "\\Uninstall");
  platform::Registry& registry = computer.registry();
  constexpr std::uint32_t kRead = platform::registry_access::Read;
  EXPECT_EQ(registry.OpenKey(RegistryRoot::LocalMachine, key + "\\Uninstall", kRead).error(),
            OsError::AccessDenied);
  EXPECT_EQ(registry.CreateKey(RegistryRoot::LocalMachine, key + "\\Uninstall\\App", 0x3F).error(),
            OsError::AccessDenied);
  EXPECT_TRUE(registry.OpenKey(RegistryRoot::LocalMachine, key + "\\Run", kRead));
  EXPECT_TRUE(registry.ReadValue(RegistryRoot::LocalMachine, key, "ProgramFilesDir", kRead));
}

}  // namespace
}  // namespace zeb::sim
