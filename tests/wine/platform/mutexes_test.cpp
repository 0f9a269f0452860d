// Named mutexes.
#include "platform/win32/mutexes.h"

#include <gtest/gtest.h>

#include "platform/shell.h"
#include "platform/win32/processes.h"
#include "platform/win32/resources.h"

namespace zeb::win32 {
namespace {

using platform::OsError;

TEST(Mutexes, CreateOpenReleaseClose) {
  RealMutexes mutexes;
  const std::string name = "ZebPlatformTest-" + std::to_string(::GetCurrentProcessId());

  auto first = mutexes.CreateMutex(name, true);
  ASSERT_TRUE(first.ok());
  EXPECT_FALSE(first->alreadyExisted);
  auto second = mutexes.CreateMutex(name, false);
  ASSERT_TRUE(second.ok());
  EXPECT_TRUE(second->alreadyExisted);
  auto opened = mutexes.OpenMutex(name, platform::Synchronize | platform::MutexModifyState);
  ASSERT_TRUE(opened.ok());

  EXPECT_TRUE(mutexes.ReleaseMutex(first->handle).ok());
  // Owned once, released once: a second release is refused (ERROR_NOT_OWNER).
  EXPECT_EQ(ToNumber(mutexes.ReleaseMutex(*opened).error()), 288u);

  EXPECT_TRUE(mutexes.CloseMutex(*opened).ok());
  EXPECT_TRUE(mutexes.CloseMutex(second->handle).ok());
  EXPECT_TRUE(mutexes.CloseMutex(first->handle).ok());
  EXPECT_EQ(mutexes.OpenMutex(name, platform::Synchronize).error(), OsError::FileNotFound);
}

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
