// Starting, listing and ending programs; privileges; self-registration.
#include "platform/win32/processes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/shell.h"
#include "platform/win32/resources.h"
#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;
using platform::WaitOutcome;
using test_support::EndsWithIgnoringCase;
using test_support::EqualsIgnoringCase;

class ProcessesTest : public ::testing::Test {
 protected:
  // A file beside the test program.
  std::string BesideProgram(const std::string& name) {
    std::string program = RealResources().ExecutablePath();
    return program.substr(0, program.find_last_of('\\') + 1) + name;
  }

  FileRedirection redirection;
  RealProcesses processes{redirection};
};

TEST_F(ProcessesTest, RunningProgramIsListedAndCanBeEnded) {
  // The test program started again waits until it is ended (see test_main).
  std::string self = RealResources().ExecutablePath();
  auto started = processes.StartProcess("\"" + self + "\" --wait-forever", "",
                                        platform::show_command::Hide);
  ASSERT_TRUE(started.ok());
  auto waited = processes.WaitForProcess(*started, 0);
  ASSERT_TRUE(waited.ok());
  EXPECT_EQ(*waited, WaitOutcome::TimedOut);
  EXPECT_EQ(processes.GetExitCode(*started).value_or(0), platform::StillActive);

  auto list = processes.ListProcesses();
  ASSERT_TRUE(list.ok());
  std::uint32_t me = processes.CurrentProcessId();
  const platform::ProcessEntry* mine = nullptr;
  const platform::ProcessEntry* child = nullptr;
  for (const auto& entry : *list) {
    if (entry.id == me) mine = &entry;
    if (entry.id != me && EqualsIgnoringCase(entry.imagePath, self)) child = &entry;
  }
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(EqualsIgnoringCase(mine->exeName, "platform_win32_tests.exe")) << mine->exeName;
  EXPECT_TRUE(EqualsIgnoringCase(mine->imagePath, self)) << mine->imagePath;
  EXPECT_TRUE(std::any_of(mine->modules.begin(), mine->modules.end(), [](const std::string& m) {
    return EndsWithIgnoringCase(m, "\\kernel32.dll");
  }));
  ASSERT_NE(child, nullptr);

  ASSERT_TRUE(processes.TerminateProcess(child->id, 42).ok());
  waited = processes.WaitForProcess(*started, platform::Infinite);
  ASSERT_TRUE(waited.ok());
  EXPECT_EQ(*waited, WaitOutcome::Exited);
  EXPECT_EQ(processes.GetExitCode(*started).value_or(0), 42u);
  processes.CloseProcess(*started);
}

TEST_F(ProcessesTest, ARunningProgramIsOpenedByIdAndWaitedFor) {
  std::string self = RealResources().ExecutablePath();
  auto started = processes.StartProcess("\"" + self + "\" --wait-forever", "",
                                        platform::show_command::Hide);
  ASSERT_TRUE(started.ok());
  std::uint32_t id = ::GetProcessId(reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(*started)));

  auto opened = processes.OpenProcess(id);
  ASSERT_TRUE(opened.ok()) << ToNumber(opened.error());
  EXPECT_EQ(processes.WaitForProcess(*opened, 0).value_or(WaitOutcome::Exited), WaitOutcome::TimedOut);
  ASSERT_TRUE(processes.TerminateProcess(id, 7).ok());
  EXPECT_EQ(processes.WaitForProcess(*opened, platform::Infinite).value_or(WaitOutcome::TimedOut),
            WaitOutcome::Exited);
  EXPECT_EQ(processes.GetExitCode(*opened).value_or(0), 7u);
  processes.CloseProcess(*opened);
  processes.CloseProcess(*started);
}

TEST_F(ProcessesTest, PrivilegesAreEnabledByName) {
  EXPECT_TRUE(processes.EnablePrivilege("SeShutdownPrivilege").ok());
  EXPECT_EQ(ToNumber(processes.EnablePrivilege("SeNoSuchPrivilege").error()),
            static_cast<std::uint32_t>(ERROR_NO_SUCH_PRIVILEGE));
}

TEST_F(ProcessesTest, RegistrationEntryAnswersOrTimesOut) {
  // registration_probe.dll: DllRegisterServer answers SELFREG_E_CLASS,
  // DllUnregisterServer never returns.
  std::string probe = BesideProgram("registration_probe.dll");
  auto registered = processes.CallRegistrationEntry(probe, true, platform::Infinite);
  ASSERT_TRUE(registered.ok()) << ToNumber(registered.error());
  EXPECT_EQ(*registered, static_cast<std::int32_t>(0x80040201));

  EXPECT_EQ(processes.CallRegistrationEntry(probe, false, 50).error(), OsError::Timeout);
  EXPECT_EQ(processes.CallRegistrationEntry("kernel32.dll", true, platform::Infinite).error(),
            OsError::ProcNotFound);
  EXPECT_EQ(processes.CallRegistrationEntry(BesideProgram("missing.dll"), true, 1000).error(),
            OsError::ModuleNotFound);
}

TEST_F(ProcessesTest, ManifestIsReadFromTheProgramsResources) {
  auto manifest = processes.ReadManifest(RealResources().ExecutablePath());
  ASSERT_TRUE(manifest.ok()) << ToNumber(manifest.error());
  EXPECT_NE(manifest->find("Zeb.PlatformTests"), std::string::npos);
  EXPECT_EQ(processes.ReadManifest(BesideProgram("registration_probe.dll")).error(),
            OsError::ResourceTypeNotFound);
}

}  // namespace
}  // namespace zeb::win32
