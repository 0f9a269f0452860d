#include <gtest/gtest.h>

#include "engine/run_and_wait.h"
#include "../startup/setup_fixture.h"

namespace zeb::testing {
namespace {

TEST(ResolveProgramCommand, MakesTheCommandAbsoluteAndChangesIntoItsFolder) {
  struct Case {
    std::string command;
    std::string resolved;
    std::string workingFolder;
    std::string fileName;
  };
  const Case cases[] = {
      // Relative to the setup folder, with or without one leading "\".
      {"tool.exe", "C:\\Setup\\tool.exe", "C:\\Setup", "tool.exe"},
      {"\\Extras\\tool.exe /q", "C:\\Setup\\Extras\\tool.exe /q", "C:\\Setup\\Extras", "tool.exe"},
      // Absolute, and with arguments after a three-letter extension.
      {"C:\\Tools\\tool.exe /s /v", "C:\\Tools\\tool.exe /s /v", "C:\\Tools", "tool.exe"},
      {"\\\\server\\share\\tool.exe", "\\\\server\\share\\tool.exe", "\\\\server\\share",
       "tool.exe"},
      // A document: the whole command is the file.
      {"Docs\\read me.html", "C:\\Setup\\Docs\\read me.html", "C:\\Setup\\Docs", "read me.html"},
      // A program path with blanks is quoted so that it cannot start another program.
      {"C:\\My Tools\\tool.exe /q", "\"C:\\My Tools\\tool.exe\" /q", "C:\\My Tools", "tool.exe"},
      // A dot in a folder name does not end the program part.
      {"C:\\App 1.0\\tool.exe /c echo>\"C:\\App 1.0\\x.txt\"",
       "\"C:\\App 1.0\\tool.exe\" /c echo>\"C:\\App 1.0\\x.txt\"", "C:\\App 1.0", "tool.exe"},
      {"Sub Folder\\tool.exe", "\"C:\\Setup\\Sub Folder\\tool.exe\"", "C:\\Setup\\Sub Folder",
       "tool.exe"},
      // Already quoted: the path inside the quotes is resolved.
      {"\"My Tools\\tool.exe\" /q", "\"C:\\Setup\\My Tools\\tool.exe\" /q", "C:\\Setup\\My Tools",
       "tool.exe"},
      {"\"D:\\A B\\tool.exe\"", "\"D:\\A B\\tool.exe\"", "D:\\A B", "tool.exe"},
  };
  for (const Case& c : cases) {
    SetupFixture setup;
    setup.computer.AddFolder("C:\\Setup\\Extras");
    setup.computer.AddFolder("C:\\Setup\\Docs");
    setup.computer.AddFolder("C:\\Tools");
    std::string command = c.command;
    ResolvedCommand resolved = ResolveProgramCommand(setup.run, command, "C:\\Setup");
    EXPECT_EQ(command, c.resolved) << c.command;
    EXPECT_EQ(resolved.workingFolder, c.workingFolder) << c.command;
    EXPECT_EQ(resolved.fileName, c.fileName) << c.command;
  }
}

TEST(ResolveProgramCommand, ChangesIntoTheWorkingFolderAndBack) {
  SetupFixture setup;
  setup.computer.AddFolder("C:\\Setup");
  setup.computer.AddFolder("C:\\Tools");
  std::string command = "C:\\Tools\\tool.exe /x";
  (void)ResolveProgramCommand(setup.run, command, "C:\\Setup");
  EXPECT_EQ(setup.computer.files().CurrentFolder(), "C:\\Tools");
  RestoreSetupFolder(setup.run, "C:\\Setup");
  EXPECT_EQ(setup.computer.files().CurrentFolder(), "C:\\Setup");

  // A working folder that does not exist leaves the setup folder current.
  command = "Missing\\tool.exe";
  (void)ResolveProgramCommand(setup.run, command, "C:\\Setup");
  EXPECT_EQ(setup.computer.files().CurrentFolder(), "C:\\Setup");
}

TEST(ResolveProgramCommand, NothingHappensWithoutCommandOrSetupFolder) {
  SetupFixture setup;
  std::string empty;
  EXPECT_EQ(ResolveProgramCommand(setup.run, empty, "C:\\Setup").fileName, "");
  std::string command = "tool.exe";
  EXPECT_EQ(ResolveProgramCommand(setup.run, command, "").workingFolder, "");
  EXPECT_EQ(command, "tool.exe");
}

}  // namespace
}  // namespace zeb::testing
