// Named mutexes.
#include "platform/win32/mutexes.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zeb::win32
