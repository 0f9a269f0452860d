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

// The switches for package managers: "/UNATTENDED" brings the exit codes
// with it; a value is quoted or runs to the next switch.
TEST(ReadSwitches, ReadsTheUnattendedSwitchesAndTheirValues) {
  struct Case {
    const char* arguments;
    bool unattended, exitCodes;
    const char* installFolder;
    const char* logPath;
  };
  const Case cases[] = {
      {"/unattended", true, true, "", ""},
      {"/EXITCODES", false, true, "", ""},
      {"/UNATTENDED /DIR=\"C:\\My Apps\\Notes\" /LOG=C:\\logs\\notes.txt", true, true,
       "C:\\My Apps\\Notes", "C:\\logs\\notes.txt"},
      {"/dir=C:\\Program Files\\Notes /UNATTENDED", true, true, "C:\\Program Files\\Notes", ""},
      {"/LOG=\"C:\\a b\\log.txt\"", false, false, "", "C:\\a b\\log.txt"},
      // The whole switch quoted, as a caller quoting each argument writes it.
      {"/UNATTENDED \"/DIR=C:\\My Apps\\Notes\" \"/LOG=C:\\a b\\log.txt\"", true, true,
       "C:\\My Apps\\Notes", "C:\\a b\\log.txt"},
  };
  for (const Case& c : cases) {
    const Switches switches = ReadSwitches(c.arguments);
    EXPECT_EQ(switches.unattended, c.unattended) << c.arguments;
    EXPECT_EQ(switches.exitCodes, c.exitCodes) << c.arguments;
    EXPECT_EQ(switches.installFolder, c.installFolder) << c.arguments;
    EXPECT_EQ(switches.logPath, c.logPath) << c.arguments;
    EXPECT_FALSE(switches.silent || switches.byBootstrapper || switches.diagnostic) << c.arguments;
  }
}

}  // namespace
}  // namespace zeb
