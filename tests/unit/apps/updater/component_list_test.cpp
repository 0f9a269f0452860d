#include "apps/updater/component_list.h"

#include <gtest/gtest.h>

namespace zeb::updater {
namespace {

TEST(ComponentList, ReadsNamesAddressesAndArguments) {
  const auto list = ReadComponentList(
      "# components\r\n"
      "\r\n"
      "Widget\thttp://127.0.0.1:8000/widget.exe\t/quiet /norestart\r\n"
      " DotNet20 \thttps://dl.example/dotnetfx.exe\n"
      "NoAddress\n"
      "Local\tfile:///C:/evil.exe\t/q\n"
      "Share\t\\\\server\\share\\x.exe\n"
      "Blank\thttp://h/a b.exe\n"
      "Empty\thttp://\n"
      "Widget\thttp://later.example/other.exe\n");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "Widget");
  EXPECT_EQ(list[0].address, "http://127.0.0.1:8000/widget.exe");
  EXPECT_EQ(list[0].arguments, "/quiet /norestart");
  EXPECT_EQ(list[1].name, "DotNet20");
  EXPECT_EQ(list[1].arguments, "");
  // The first line with a name counts, whatever the case asked for.
  auto found = FindComponent(list, "widget");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->address, "http://127.0.0.1:8000/widget.exe");
  EXPECT_FALSE(FindComponent(list, "Local"));
  EXPECT_FALSE(FindComponent(list, "Nothing"));
}

TEST(ComponentList, AcceptsOnlyWebAddresses) {
  struct Case {
    const char* address;
    bool web;
  } cases[] = {
      {"http://h/x.exe", true},
      {"HTTPS://h.example:443/x", true},
      {"ftp://h/x", false},
      {"file:///C:/x.exe", false},
      {"C:\\x.exe", false},
      {"http:///x", false},
      {"http://h/x\".exe", false},
      {"http://h/x y", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
}

TEST(ComponentList, QuotesTheInstallerPath) {
  EXPECT_EQ(InstallerCommandLine("C:\\Temp Folder\\ZEB-1\\component-setup.exe", "/S"),
            "\"C:\\Temp Folder\\ZEB-1\\component-setup.exe\" /S");
  EXPECT_EQ(InstallerCommandLine("C:\\t\\c.exe", ""), "\"C:\\t\\c.exe\"");
}

}  // namespace
}  // namespace zeb::updater
