// What the Wine computer is, as the 32-bit program sees it.
#include "platform/win32/system_info.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;

TEST(SystemInfo, EnvironmentIsThatOfA32BitProcess) {
  RealSystemInfo system;
  if (!test_support::Is64BitWindows()) GTEST_SKIP() << "32-bit Windows";
  EXPECT_EQ(system.GetEnvironmentVariable("PROCESSOR_ARCHITECTURE").value_or(""), "x86");
  EXPECT_EQ(system.GetEnvironmentVariable("processor_architecture").value_or(""), "x86");
  auto real = system.GetEnvironmentVariable("PROCESSOR_ARCHITEW6432");
  ASSERT_TRUE(real.ok());
  EXPECT_TRUE(*real == "AMD64" || *real == "ARM64" || *real == "IA64") << *real;
  EXPECT_TRUE(system.IsWow64Process().value_or(false));
}

TEST(SystemInfo, EnvironmentVariablesSetEmptyOrMissing) {
  RealSystemInfo system;
  ::SetEnvironmentVariableW(L"ZEB_TEST_VALUE", L"C:\\Zeb Folder");
  ::SetEnvironmentVariableW(L"ZEB_TEST_EMPTY", L"");
  EXPECT_EQ(system.GetEnvironmentVariable("ZEB_TEST_VALUE").value_or(""), "C:\\Zeb Folder");
  auto empty = system.GetEnvironmentVariable("ZEB_TEST_EMPTY");
  EXPECT_TRUE(empty.ok());
  EXPECT_EQ(empty.value_or("x"), "");
  EXPECT_EQ(system.GetEnvironmentVariable("ZEB_TEST_MISSING").error(), OsError::FileNotFound);
  std::wstring longValue(1000, L'z');
  ::SetEnvironmentVariableW(L"ZEB_TEST_LONG", longValue.c_str());
  EXPECT_EQ(system.GetEnvironmentVariable("ZEB_TEST_LONG").value_or("").size(), 1000u);
}

TEST(SystemInfo, VersionMemoryDisplayAndUser) {
  RealSystemInfo system;
  platform::OsVersion version = system.GetVersion();
  EXPECT_EQ(version.platformId, 2u);
  EXPECT_GE(version.major, 5u);
  EXPECT_TRUE(version.hasExtendedInfo);
  EXPECT_GE(version.productType, 1u);

  auto memory = system.GetMemoryStatusEx();
  ASSERT_TRUE(memory.ok());
  EXPECT_GT(memory->totalPhysical, 0u);
  EXPECT_LE(memory->availablePhysical, memory->totalPhysical);
  EXPECT_GT(system.GetMemoryStatus().totalPhysical, 0u);

  platform::DisplayMode display = system.GetDisplayMode();
  EXPECT_GT(display.width, 0u);
  EXPECT_GT(display.height, 0u);
  EXPECT_GT(display.bitsPerPixel, 0u);
  EXPECT_GT(display.dpi, 0u);

  EXPECT_TRUE(system.IsAdministrator().ok());
  EXPECT_FALSE(system.UserName().empty());
  EXPECT_FALSE(system.ComputerName().empty());
}

}  // namespace
}  // namespace zeb::win32
