// Named mutexes.
#include "platform/win32/mutexes.h"

#include <gtest/gtest.h>

#include "platform/shell.h"
#include "platform/win32/processes.h"
#include "platform/win32/resources.h"

namespace zeb::win32 {
namespace {

using platform::OsError;

TEST(Mutexes, ASharedMutexLivesUntilTheOtherProcessEnds) {
  RealMutexes mutexes;
  FileRedirection redirection;
  RealProcesses processes{redirection};
  const std::string name = "ZebPlatformShared-" + std::to_string(::GetCurrentProcessId());
  // The test program started again waits until it is ended (see test_main).
  auto other = processes.StartProcess("\"" + RealResources().ExecutablePath() + "\" --wait-forever",
                                      "", platform::show_command::Hide);
  ASSERT_TRUE(other.ok());

  auto created = mutexes.CreateMutex(name, true);
  ASSERT_TRUE(created.ok());
  ASSERT_TRUE(mutexes.ShareMutexWith(created->handle, *other).ok());
  EXPECT_TRUE(mutexes.CloseMutex(created->handle).ok());
  auto opened = mutexes.OpenMutex(name, platform::Synchronize);
  ASSERT_TRUE(opened.ok()) << "the other process's handle keeps it";
  EXPECT_TRUE(mutexes.CloseMutex(*opened).ok());

  ASSERT_TRUE(processes.TerminateProcess(::GetProcessId(reinterpret_cast<HANDLE>(
                                             static_cast<std::uintptr_t>(*other))),
                                         0)
                  .ok());
  ASSERT_TRUE(processes.WaitForProcess(*other, platform::Infinite).ok());
  processes.CloseProcess(*other);
  EXPECT_EQ(mutexes.OpenMutex(name, platform::Synchronize).error(), OsError::FileNotFound);
}

}  // namespace
}  // namespace zeb::win32
