#include "engine/uninstaller_contract.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

const std::string kUninstaller = "C:\\Program Files\\Test App\\Uninstall.exe";
const std::string kDefinition = "C:\\Program Files\\Test App\\ZEBun.dat";

TEST(UninstallerContract, EveryCommandQuotesTheUninstaller) {
  EXPECT_EQ(UninstallStringCommand(kUninstaller, kDefinition),
            "\"C:\\Program Files\\Test App\\Uninstall.exe\" C:\\Program Files\\Test App\\ZEBun.dat");
  EXPECT_EQ(AutomaticUninstallCommand(kUninstaller, kDefinition),
            "\"C:\\Program Files\\Test App\\Uninstall.exe\" "
            "C:\\Program Files\\Test App\\ZEBun.dat /AUTO");
  EXPECT_EQ(PatchChainingCommand("C:\\App\\Patch Uninstall.exe", "C:\\App\\ZEBun2.dat"),
            "\"C:\\App\\Patch Uninstall.exe\" C:\\App\\ZEBun2.dat /AUTO");
  EXPECT_EQ(RestartRegistrationCommand(kUninstaller, "C:\\Program Files\\Test App"),
            "\"C:\\Program Files\\Test App\\Uninstall.exe\" /PROCREG:C:\\Program Files\\Test App");
}

TEST(UninstallerContract, EarlierVersionRemovalRebuildsTheStoredCommandQuoted) {
  struct Case {
    std::string stored;
    bool keepRegistry;
    std::string expected;
  };
  const Case cases[] = {
      // As earlier setup programs stored it: no quotes.
      {"C:\\Old App\\unins.exe C:\\Old App\\ZEBun.dat", false,
       "\"C:\\Old App\\unins.exe\" C:\\Old App\\ZEBun.dat /AUTO /NS"},
      {"C:\\Old App\\unins.exe C:\\Old App\\ZEBun.dat", true,
       "\"C:\\Old App\\unins.exe\" C:\\Old App\\ZEBun.dat /AUTO /NS /NR"},
      // As this program stores it.
      {"\"C:\\Old App\\unins.exe\" C:\\Old App\\ZEBun2.dat", false,
       "\"C:\\Old App\\unins.exe\" C:\\Old App\\ZEBun2.dat /AUTO /NS"},
      // Names no program: left as it was.
      {"C:\\Old App\\remove.com x", false, "C:\\Old App\\remove.com x /AUTO /NS"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EarlierVersionRemovalCommand(c.stored, c.keepRegistry), c.expected) << c.stored;
  }
}

TEST(UninstallerContract, SplitReadsQuotedAndUnquotedCommands) {
  struct Case {
    std::string command;
    UninstallCommandParts expected;
  };
  const Case cases[] = {
      {"C:\\Program Files\\App\\Uninstall.exe C:\\Program Files\\App\\ZEBun.dat",
       {"C:\\Program Files\\App\\Uninstall.exe", "C:\\Program Files\\App\\ZEBun.dat"}},
      {"\"C:\\Program Files\\App\\Uninstall.exe\" C:\\Program Files\\App\\ZEBun.dat",
       {"C:\\Program Files\\App\\Uninstall.exe", "C:\\Program Files\\App\\ZEBun.dat"}},
      {"\"C:\\Program Files\\App\\Uninstall.exe\" \"C:\\Program Files\\App\\ZEBun.dat\"",
       {"C:\\Program Files\\App\\Uninstall.exe", "C:\\Program Files\\App\\ZEBun.dat"}},
      {"  c:\\app\\UNINST.EXE   c:\\app\\zebun3.DAT  ", {"c:\\app\\UNINST.EXE", "c:\\app\\zebun3.DAT"}},
      // No definition file.
      {"C:\\App\\Uninstall.exe", {"C:\\App\\Uninstall.exe", ""}},
      {"C:\\App\\Uninstall.exe C:\\App\\readme.txt", {"C:\\App\\Uninstall.exe", ""}},
      // No program.
      {"MsiExec.com /X{1234}", {"", ""}},
      {"\"C:\\App\\Uninstall C:\\App\\ZEBun.dat", {"", ""}},
      {"", {"", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitUninstallCommand(c.command), c.expected) << c.command;
  }
}

TEST(UninstallerContract, WhatIsWrittenIsReadBack) {
  UninstallCommandParts parts =
      SplitUninstallCommand(UninstallStringCommand(kUninstaller, kDefinition));
  EXPECT_EQ(parts.uninstaller, kUninstaller);
  EXPECT_EQ(parts.definitionFile, kDefinition);
}

}  // namespace
}  // namespace zeb
