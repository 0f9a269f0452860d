// The test program's own path, arguments and resources (platform_test.rc).
#include "platform/win32/resources.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;

TEST(Resources, ExecutablePathAndArguments) {
  RealResources resources;
  EXPECT_TRUE(test_support::EndsWithIgnoringCase(resources.ExecutablePath(),
                                                 "\\platform_win32_tests.exe"));
  EXPECT_EQ(resources.ExecutablePath().substr(1, 2), ":\\");
  // The runner passes no arguments of its own; gtest's, if any, start with "--".
  std::string arguments = resources.CommandArguments();
  EXPECT_TRUE(arguments.empty() || arguments.starts_with("--")) << arguments;
}

TEST(Resources, StringsAndDataByNumberOrName) {
  RealResources resources;
  EXPECT_EQ(resources.LoadString(101).value_or(""), "Prüfung der Plattform");
  EXPECT_EQ(resources.LoadString(999).error(), OsError::ResourceNotFound);

  EXPECT_EQ(resources.LoadResourceData(platform::resource_type::RawData, 5u).value_or(""),
            "raw payload");
  EXPECT_EQ(resources.LoadResourceData(std::string("PSAPIDLL"), 6u).value_or(""),
            "named type");
  EXPECT_FALSE(resources.LoadResourceData(platform::resource_type::RawData, 77u).ok());
  EXPECT_FALSE(resources.LoadResourceData(std::string("NOSUCHTYPE"), 6u).ok());
}

}  // namespace
}  // namespace zeb::win32
