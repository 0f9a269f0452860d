#include "base/switches.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// A switch counts wherever its text occurs, in any case; "/DIAG" only as
// the whole argument text.
TEST(ReadSwitches, FindsEachSwitchAnywhereInTheText) {
  struct Case {
    const char* arguments;
    bool silent, verySilent, diagnostic, byBootstrapper, keepLog;
  };
  const Case cases[] = {
      {"", false, false, false, false, false},
      {"/silent", true, false, false, false, false},
      {"/VERYSILENT", false, true, false, false, false},
      {"/SILENT /VERYSILENT", true, true, false, false, false},
      {"/diag", false, false, true, false, false},
      {"/DIAG /BS", false, false, false, true, false},
      {"/noremovelogfile/verysilent", false, true, false, false, true},
  };
  for (const Case& c : cases) {
    const Switches switches = ReadSwitches(c.arguments);
    EXPECT_EQ(switches.silent, c.silent) << c.arguments;
    EXPECT_EQ(switches.verySilent, c.verySilent) << c.arguments;
    EXPECT_EQ(switches.diagnostic, c.diagnostic) << c.arguments;
    EXPECT_EQ(switches.byBootstrapper, c.byBootstrapper) << c.arguments;
    EXPECT_EQ(switches.keepLog, c.keepLog) << c.arguments;
  }
}

}  // namespace
}  // namespace zeb
