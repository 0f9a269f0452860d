#include "uninstaller/uninstaller_arguments.h"

#include <gtest/gtest.h>

#include "engine/uninstaller_contract.h"

namespace zeb::uninstaller {
namespace {

using Task = UninstallerTask;

TEST(ReadUninstallerArguments, TakesTheSwitchesFromTheEndAndTheRestAsThePath) {
  const std::string dat = "C:\\Program Files\\Test App\\ZEBun.dat";
  struct Case {
    std::string arguments;
    UninstallerArguments expected;
  };
  const Case cases[] = {
      // "UninstallString": the path unquoted, blanks and all.
      {dat, {Task::Uninstall, dat, "", false, false, false}},
      {"\"" + dat + "\"", {Task::Uninstall, dat, "", false, false, false}},
      {dat + " /AUTO", {Task::Uninstall, dat, "", true, false, false}},
      {"\"" + dat + "\" /AUTO /NS", {Task::Uninstall, dat, "", true, true, false}},
      {dat + " /AUTO /NS /NR", {Task::Uninstall, dat, "", true, true, true}},
      {"  " + dat + "   /nr /auto  ", {Task::Uninstall, dat, "", true, false, true}},
      // A folder named like a switch is part of the path.
      {"C:\\Apps /NS\\ZEBun.dat /AUTO", {Task::Uninstall, "C:\\Apps /NS\\ZEBun.dat", "", true, false, false}},
      {"C:\\Apps\\X/AUTO", {Task::Uninstall, "C:\\Apps\\X/AUTO", "", false, false, false}},
      {"/PROCREG:C:\\Program Files\\Test App", {Task::RegisterAfterRestart, "", "C:\\Program Files\\Test App", false, false, false}},
      {"/procreg:\"C:\\Program Files\\Test App\\\"", {Task::RegisterAfterRestart, "", "C:\\Program Files\\Test App", false, false, false}},
      {"", {}},
      {"/AUTO /NS", {Task::Nothing, "", "", true, true, false}},
      {"/PROCREG:", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadUninstallerArguments(c.arguments), c.expected) << c.arguments;
  }
}

// The uninstaller reads what the setup program's own builders write.
TEST(ReadUninstallerArguments, ReadsTheSetupProgramsCommandsAfterTheUninstallersPath) {
  const std::string dat = "C:\\Program Files\\Test App\\ZEBun.dat";
  const std::string exe = "C:\\Program Files\\Test App\\Uninstall.exe";
  const struct {
    std::string command;
    bool automatic, noNotices, keepRegistry;
  } cases[] = {
      {UninstallStringCommand(exe, dat), false, false, false},
      {AutomaticUninstallCommand(exe, dat), true, false, false},
      {EarlierVersionRemovalCommand(exe + " " + dat, false), true, true, false},
      {EarlierVersionRemovalCommand(exe + " " + dat, true), true, true, true},
  };
  for (const auto& c : cases) {
    // Windows hands the program what follows its own (quoted) path.
    ASSERT_EQ(c.command.rfind("\"" + exe + "\" ", 0), 0u) << c.command;
    UninstallerArguments read = ReadUninstallerArguments(c.command.substr(exe.size() + 3));
    EXPECT_EQ(read, (UninstallerArguments{Task::Uninstall, dat, "", c.automatic, c.noNotices,
                                          c.keepRegistry}))
        << c.command;
  }
}

}  // namespace
}  // namespace zeb::uninstaller
