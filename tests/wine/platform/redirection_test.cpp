// 64-bit file-system redirection as the 32-bit program meets it: real in the
// x86 build, emulated by the x64 build.
#include <gtest/gtest.h>

#include "platform/shell.h"
#include "platform/win32/files.h"
#include "platform/win32/processes.h"
#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;
using test_support::Join;

class RedirectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::Is64BitWindows()) GTEST_SKIP() << "no redirection on 32-bit Windows";
    system = files.SystemFolder().value();
    systemWow64 = files.SystemWow64Folder().value();
  }

  void TearDown() override {
    test_support::RedirectionOff off(redirection);
    for (const std::string& folder : {system, systemWow64}) {
      for (const char* name : {"zebredirtest.txt", "zebredirprobe.exe"}) {
        static_cast<void>(files.DeleteFile(Join(folder, name)));
      }
    }
  }

  bool Exists(const std::string& path) { return files.GetAttributes(path).ok(); }

  FileRedirection redirection;
  RealFileSystem files{redirection};
  std::string system, systemWow64;
};

TEST_F(RedirectionTest, SystemFolderMeansThe32BitOneUntilDisabled) {
  std::string inSystem = Join(system, "zebredirtest.txt");
  std::string inWow64 = Join(systemWow64, "zebredirtest.txt");

  ASSERT_TRUE(files.WriteFile(inSystem, "redirected").ok());
  EXPECT_EQ(files.ReadFile(inSystem).value_or(""), "redirected");
  {
    test_support::RedirectionOff off(redirection);
    EXPECT_EQ(files.ReadFile(inWow64).value_or(""), "redirected");
    EXPECT_FALSE(Exists(inSystem));
    ASSERT_TRUE(files.DeleteFile(inWow64).ok());

    ASSERT_TRUE(files.WriteFile(inSystem, "real").ok());
    EXPECT_FALSE(Exists(inWow64));
  }
  // Redirection is back on: the file in the real System folder is out of sight.
  EXPECT_FALSE(Exists(inSystem));
  // Long-path forms are redirected alike.
  EXPECT_FALSE(Exists("\\\\?\\" + inSystem));
}

TEST_F(RedirectionTest, ProgramsStartedFromTheSystemFolderAreThe32BitOnes) {
  // A program that exists only in the 32-bit System folder starts when named
  // in the System folder, and only while redirection is on.
  {
    test_support::RedirectionOff off(redirection);
    ASSERT_TRUE(files.CopyFile(Join(system, "cmd.exe"), Join(systemWow64, "zebredirprobe.exe"),
                               false).ok());
  }
  RealProcesses processes(redirection);
  std::string quoted = "\"" + Join(system, "zebredirprobe.exe") + "\" /c exit 7";
  auto started = processes.StartProcess(quoted, "", platform::show_command::Hide);
  ASSERT_TRUE(started.ok()) << ToNumber(started.error());
  auto waited = processes.WaitForProcess(*started, platform::Infinite);
  ASSERT_TRUE(waited.ok());
  ASSERT_EQ(*waited, platform::WaitOutcome::Exited);
  EXPECT_EQ(processes.GetExitCode(*started).value_or(0), 7u);
  processes.CloseProcess(*started);

  test_support::RedirectionOff off(redirection);
  EXPECT_EQ(processes.StartProcess(quoted, "", platform::show_command::Hide).error(),
            OsError::FileNotFound);
}

TEST_F(RedirectionTest, TheX64BuildMapsTheProgramOfACommandLine) {
  if (!kEmulates32BitProcess) GTEST_SKIP() << "Windows redirects the x86 build itself";
  std::string program = Join(system, "regsvr32.exe");
  std::string mapped = Join(systemWow64, "regsvr32.exe");
  EXPECT_EQ(redirection.CommandLine("\"" + program + "\" /s x.dll"),
            "\"" + mapped + "\" /s x.dll");
  EXPECT_EQ(redirection.CommandLine(program + " /s"), mapped + " /s");
  EXPECT_EQ(redirection.CommandLine("regsvr32.exe /s " + program), "regsvr32.exe /s " + program);
  test_support::RedirectionOff off(redirection);
  EXPECT_EQ(redirection.CommandLine(program + " /s"), program + " /s");
}

}  // namespace
}  // namespace zeb::win32
