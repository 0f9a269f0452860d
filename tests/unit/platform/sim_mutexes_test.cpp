// Named mutexes: existence, ownership and handles, and mutexes that another
// process holds for a while.
#include <gtest/gtest.h>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;

TEST(SimMutexes, AMutexLivesWhileAHandleIsOpen) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  platform::Mutexes& mutexes = computer.mutexes();
  auto first = mutexes.CreateMutex("_MSIExecute", true);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->alreadyExisted);
  auto second = mutexes.CreateMutex("_MSIExecute", true);
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->alreadyExisted);
  EXPECT_EQ(mutexes.OpenMutex("_msiexecute", platform::Synchronize).error(),
            OsError::FileNotFound);  // names are case-sensitive
  auto opened = mutexes.OpenMutex("_MSIExecute", platform::MutexModifyState);
  ASSERT_TRUE(opened);

  EXPECT_TRUE(mutexes.ReleaseMutex(first->handle));
  EXPECT_EQ(mutexes.ReleaseMutex(first->handle).error(), kNotOwner);
  for (platform::MutexHandle handle : {first->handle, second->handle, *opened}) {
    EXPECT_TRUE(computer.MutexExists("_MSIExecute"));
    EXPECT_TRUE(mutexes.CloseMutex(handle));
  }
  EXPECT_FALSE(computer.MutexExists("_MSIExecute"));
  EXPECT_EQ(mutexes.CloseMutex(first->handle).error(), OsError::InvalidHandle);
}

TEST(SimMutexes, AnotherProcessHoldsAMutexUntilItsTime) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  std::uint64_t now = computer.clock().TickCount();
  computer.HoldMutexElsewhere("ZEBUNINSTALL", now + 3000);
  EXPECT_TRUE(computer.mutexes().OpenMutex("ZEBUNINSTALL", platform::Synchronize));
  computer.clock().Sleep(2999);
  EXPECT_TRUE(computer.MutexExists("ZEBUNINSTALL"));  // our own handle is still open, too
  computer.clock().Sleep(1);
  auto again = computer.mutexes().CreateMutex("ZEBUNINSTALL", false);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->alreadyExisted);  // held by our first handle alone now

  computer.HoldMutexElsewhere("Forever");
  computer.clock().Sleep(1'000'000);
  EXPECT_TRUE(computer.MutexExists("Forever"));
  computer.ReleaseMutexElsewhere("Forever");
  EXPECT_FALSE(computer.MutexExists("Forever"));
}

}  // namespace
}  // namespace zeb::sim
