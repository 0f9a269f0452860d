#include "platform/win32/command_line.h"

#include <gtest/gtest.h>

namespace zeb::win32 {
namespace {

TEST(ArgumentText, SkipsTheProgramTokenAndTheBlanksAfterIt) {
  struct Case {
    const char* commandLine;
    const char* arguments;
  };
  const Case cases[] = {
      {R"("C:\Program Files\App\Setup.exe" /SILENT)", "/SILENT"},
      {R"(C:\Setup\Setup.exe /SILENT /DIAG)", "/SILENT /DIAG"},
      {"Setup.exe \t  C:\\Pkg\\ZEBSET.DAT", "C:\\Pkg\\ZEBSET.DAT"},
      {R"("C:\a b\Setup.exe"/BS)", "/BS"},               // the closing quote ends the token
      {R"("C:\a b\Setup.exe" "quoted arg" x )", R"("quoted arg" x )"},  // trailing blank kept
      {"Setup.exe", ""},
      {R"("C:\unfinished quote /X)", ""},
      {"", ""},
      {"  Setup.exe  /X", "/X"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArgumentText(c.commandLine), c.arguments) << c.commandLine;
  }
}

TEST(SplitProgramToken, KeepsWhetherTheProgramWasQuoted) {
  ProgramToken quoted = SplitProgramToken(R"("C:\a b\x.exe" /c)");
  EXPECT_EQ(quoted.program, R"(C:\a b\x.exe)");
  EXPECT_TRUE(quoted.quoted);
  EXPECT_EQ(quoted.rest, " /c");

  ProgramToken bare = SplitProgramToken("C:\\x.exe\t/c");
  EXPECT_EQ(bare.program, "C:\\x.exe");
  EXPECT_FALSE(bare.quoted);
  EXPECT_EQ(bare.rest, "\t/c");
}

}  // namespace
}  // namespace zeb::win32
