// The cleaning switch the uninstaller starts its temporary copy with.
#include <gtest/gtest.h>

#include "apps/uninstall/clean_up_command.h"

namespace zeb::uninstall {
namespace {

TEST(CleanUpCommand, QuotesEveryPathAndReadsThemBack) {
  CleanUpOrder order{4711, "C:\\Program Files\\My App\\ZEBUninstaller.exe",
                     {"C:\\Program Files\\My App\\Data Files", "C:\\Program Files\\My App"}};
  std::string text = CleanUpArguments(order);
  EXPECT_EQ(text,
            "/ZEBCLEAN:4711 \"C:\\Program Files\\My App\\ZEBUninstaller.exe\" "
            "\"C:\\Program Files\\My App\\Data Files\" \"C:\\Program Files\\My App\"");
  auto read = ReadCleanUpArguments(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->processId, 4711u);
  EXPECT_EQ(read->programPath, order.programPath);
  EXPECT_EQ(read->folders, order.folders);
}

TEST(CleanUpCommand, AProgramFileAloneHasNoFolders) {
  auto read = ReadCleanUpArguments("/ZEBCLEAN:8 \"C:\\\xC3\x84pp\\u.exe\"");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->programPath, "C:\\\xC3\x84pp\\u.exe");
  EXPECT_TRUE(read->folders.empty());
}

TEST(CleanUpCommand, AnythingElseIsNotACleaningCommand) {
  for (const char* text : {
           "C:\\App\\ZEBun.dat /AUTO",           // the uninstaller's own command line
           "/zebclean:12 \"C:\\App\\u.exe\"",    // the switch is ours and exact
           "/ZEBCLEAN: \"C:\\App\\u.exe\"",      // no process id
           "/ZEBCLEAN:12x \"C:\\App\\u.exe\"",   // a malformed one
           "/ZEBCLEAN:12",                       // no program file
           "/ZEBCLEAN:12 C:\\App\\u.exe",        // an unquoted path
           "/ZEBCLEAN:12 \"C:\\App\\u.exe",      // an unclosed quote
           "/ZEBCLEAN:12 \"\"",                  // an empty path
       }) {
    EXPECT_FALSE(ReadCleanUpArguments(text)) << text;
  }
}

}  // namespace
}  // namespace zeb::uninstall
