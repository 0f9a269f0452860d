// Named mutexes: made, found again, released and gone with the last handle.
#include <algorithm>
#include <cctype>

#include "contract_test.h"

namespace zeb::contract {
namespace {

using platform::OsError;

constexpr std::uint32_t kNotOwner = 288;  // ERROR_NOT_OWNER

using Mutexes = ContractTest;

TEST_F(Mutexes, LiveWhileAHandleIsOpen) {
  platform::Mutexes& mutexes = machine.mutexes();
  const std::string name = scratchName;
  auto first = mutexes.CreateMutex(name, true);
  ASSERT_TRUE(first.ok());
  EXPECT_FALSE(first->alreadyExisted);
  auto second = mutexes.CreateMutex(name, false);
  ASSERT_TRUE(second.ok());
  EXPECT_TRUE(second->alreadyExisted);
  auto opened = mutexes.OpenMutex(name, platform::Synchronize | platform::MutexModifyState);
  ASSERT_TRUE(opened.ok());
  // Names are compared with their case.
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  EXPECT_EQ(mutexes.OpenMutex(upper, platform::Synchronize).error(), OsError::FileNotFound);

  EXPECT_TRUE(mutexes.ReleaseMutex(first->handle).ok());
  // Owned once, released once: a second release is refused.
  EXPECT_EQ(ToNumber(mutexes.ReleaseMutex(*opened).error()), kNotOwner);

  EXPECT_TRUE(mutexes.CloseMutex(*opened).ok());
  EXPECT_TRUE(mutexes.CloseMutex(second->handle).ok());
  auto kept = mutexes.OpenMutex(name, platform::Synchronize);  // the first handle keeps it
  ASSERT_TRUE(kept.ok());
  EXPECT_TRUE(mutexes.CloseMutex(*kept).ok());
  EXPECT_TRUE(mutexes.CloseMutex(first->handle).ok());
  EXPECT_EQ(mutexes.OpenMutex(name, platform::Synchronize).error(), OsError::FileNotFound);
}

TEST_F(Mutexes, LocalNamesTheSessionsOwnAndOtherBackslashesAreNoPlace) {
  platform::Mutexes& mutexes = machine.mutexes();
  auto plain = mutexes.CreateMutex(scratchName, false);
  ASSERT_TRUE(plain.ok());
  auto local = mutexes.OpenMutex("Local\\" + scratchName, platform::Synchronize);
  ASSERT_TRUE(local.ok()) << ToNumber(local.error());
  EXPECT_TRUE(mutexes.CloseMutex(*local).ok());
  EXPECT_TRUE(mutexes.CloseMutex(plain->handle).ok());

  EXPECT_EQ(mutexes.CreateMutex("Zeb\\" + scratchName, false).error(), OsError::PathNotFound);
  EXPECT_EQ(mutexes.OpenMutex("Zeb\\" + scratchName, platform::Synchronize).error(),
            OsError::PathNotFound);
}

}  // namespace
}  // namespace zeb::contract
