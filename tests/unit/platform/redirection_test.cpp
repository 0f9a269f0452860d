#include "platform/redirection.h"

#include <gtest/gtest.h>

namespace zeb::platform {
namespace {

const RedirectionFolders kWin7{"C:\\Windows\\System32", "C:\\Windows\\SysWOW64", "C:\\Windows", true};
const RedirectionFolders kXp64{"C:\\WINDOWS\\system32", "C:\\WINDOWS\\SysWOW64", "C:\\WINDOWS", false};

struct Case {
  const char* path;
  const char* expected;
};

TEST(RedirectPath, MapsTheSystemFolderAndLeavesTheSharedOnes) {
  const Case cases[] = {
      {"C:\\Windows\\System32\\x.dll", "C:\\Windows\\SysWOW64\\x.dll"},
      {"c:\\windows\\system32\\sub\\x.dll", "C:\\Windows\\SysWOW64\\sub\\x.dll"},
      {"C:\\Windows\\System32", "C:\\Windows\\SysWOW64"},
      {"\\\\?\\C:\\Windows\\System32\\x.dll", "\\\\?\\C:\\Windows\\SysWOW64\\x.dll"},
      {"C:\\Windows\\System32x\\x.dll", "C:\\Windows\\System32x\\x.dll"},
      {"C:\\Windows\\System32\\drivers\\etc\\hosts", "C:\\Windows\\System32\\drivers\\etc\\hosts"},
      {"C:\\Windows\\System32\\drivers\\x.sys", "C:\\Windows\\SysWOW64\\drivers\\x.sys"},
      {"C:\\Windows\\System32\\spool\\x", "C:\\Windows\\System32\\spool\\x"},
      {"C:\\Windows\\System32\\catroot2", "C:\\Windows\\System32\\catroot2"},
      {"C:\\Windows\\System32\\catrootx\\a", "C:\\Windows\\SysWOW64\\catrootx\\a"},
      {"C:\\Windows\\Sysnative\\x.dll", "C:\\Windows\\System32\\x.dll"},
      {"D:\\Data\\x.dll", "D:\\Data\\x.dll"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RedirectPath(c.path, kWin7), c.expected) << c.path;
  }
}

TEST(RedirectPath, SysnativeIsUnknownBeforeVista) {
  EXPECT_EQ(RedirectPath("C:\\WINDOWS\\Sysnative\\x.dll", kXp64), "C:\\WINDOWS\\Sysnative\\x.dll");
  EXPECT_EQ(RedirectPath("C:\\WINDOWS\\SYSTEM32\\x.dll", kXp64), "C:\\WINDOWS\\SysWOW64\\x.dll");
}

TEST(RedirectPath, NothingMovesWithoutA32BitSystemFolder) {
  const RedirectionFolders win32{"C:\\Windows\\System32", "", "C:\\Windows", false};
  EXPECT_EQ(RedirectPath("C:\\Windows\\System32\\x.dll", win32), "C:\\Windows\\System32\\x.dll");
}

}  // namespace
}  // namespace zeb::platform
