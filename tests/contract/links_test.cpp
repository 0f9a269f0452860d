// Shortcut files: written through the shell and read back field by field.
#include "contract_test.h"

namespace zeb::contract {
namespace {

using Links = ContractTest;

TEST_F(Links, ReadBackAsWritten) {
  platform::Shell& shell = machine.shell();
  ASSERT_TRUE(files.CreateFolder(Scratch("App Folder")).ok());
  platform::ShellLink link;
  link.target = Join(Scratch("App Folder"), "app.exe");
  ASSERT_TRUE(files.WriteFile(link.target, "MZ").ok());
  link.arguments = "/p \"C:\\Some Folder\\read me.txt\"";
  link.workingFolder = Scratch("App Folder");
  link.description = "Zeb contract link";
  link.iconPath = Join(Scratch("App Folder"), "app.ico");
  link.iconIndex = 2;
  link.showCommand = platform::show_command::Maximized;
  link.hotkey = 0x0646;  // Ctrl+Shift+F

  std::string path = Scratch("Test Link.lnk");
  ASSERT_TRUE(shell.CreateShellLink(path, link).ok());
  auto read = shell.ReadShellLink(path);
  ASSERT_TRUE(read.ok()) << ToNumber(read.error());
  if (!LikeWindows(WineDifference::ShowCommandIsNotRead)) read->showCommand = link.showCommand;
  EXPECT_EQ(*read, link);

  // A link written again is replaced; empty fields stay empty.
  platform::ShellLink plain;
  plain.target = link.target;
  ASSERT_TRUE(shell.CreateShellLink(path, plain).ok());
  EXPECT_EQ(shell.ReadShellLink(path).value_or({}), plain);

  EXPECT_EQ(shell.ReadShellLink(Scratch("missing.lnk")).error(), platform::OsError::FileNotFound);
  ASSERT_TRUE(files.WriteFile(Scratch("not a link.lnk"), "text").ok());
  EXPECT_FALSE(shell.ReadShellLink(Scratch("not a link.lnk")).ok());
}

}  // namespace
}  // namespace zeb::contract
