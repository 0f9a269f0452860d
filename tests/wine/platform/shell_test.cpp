// Special folders as the 32-bit program sees them, and shortcut files.
#include "platform/win32/shell.h"

#include <gtest/gtest.h>

#include <cstring>

#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;
using test_support::EqualsIgnoringCase;

constexpr int kWindows = 0x24, kSystem = 0x25, kProgramFiles = 0x26, kProgramFilesX86 = 0x2A;
constexpr int kCommonFiles = 0x2B, kCommonFilesX86 = 0x2C, kControlPanel = 0x03;

class ShellTest : public ::testing::Test {
 protected:
  FileRedirection redirection;
  RealFileSystem files{redirection};
  RealShell shell;
};

TEST_F(ShellTest, SpecialFoldersAreThoseOfA32BitProgram) {
  auto windows = shell.GetSpecialFolder(kWindows);
  auto system = shell.GetSpecialFolder(kSystem);
  ASSERT_TRUE(windows.ok());
  ASSERT_TRUE(system.ok());
  EXPECT_TRUE(EqualsIgnoringCase(*windows, files.WindowsFolder().value())) << *windows;
  // The System folder keeps its name; redirection applies when it is used.
  EXPECT_TRUE(EqualsIgnoringCase(*system, files.SystemFolder().value())) << *system;

  auto programFiles = shell.GetSpecialFolder(kProgramFiles);
  auto commonFiles = shell.GetSpecialFolder(kCommonFiles);
  ASSERT_TRUE(programFiles.ok());
  ASSERT_TRUE(commonFiles.ok());
  if (test_support::Is64BitWindows()) {
    EXPECT_TRUE(test_support::EndsWithIgnoringCase(*programFiles, " (x86)")) << *programFiles;
    EXPECT_EQ(*programFiles, shell.GetSpecialFolder(kProgramFilesX86).value_or(""));
    EXPECT_EQ(*commonFiles, shell.GetSpecialFolder(kCommonFilesX86).value_or(""));
    EXPECT_NE(commonFiles->find(" (x86)"), std::string::npos) << *commonFiles;
  }

  EXPECT_EQ(shell.GetSpecialFolder(kControlPanel).error(), OsError::FileNotFound);
  EXPECT_EQ(shell.GetSpecialFolder(0x7F).error(), OsError::FileNotFound);
}

TEST_F(ShellTest, ShellLinkReadsBackAsWritten) {
  test_support::ScratchFolder scratch(files);
  platform::ShellLink link;
  link.target = test_support::Join(files.WindowsFolder().value(), "notepad.exe");
  link.arguments = "/p \"C:\\Some Folder\\read me.txt\"";
  link.workingFolder = scratch.path();
  link.description = "Zeb test link";
  link.iconPath = link.target;
  link.iconIndex = 1;
  link.showCommand = platform::show_command::Maximized;
  link.hotkey = 0x0646;  // Ctrl+Shift+F

  std::string path = scratch / "Test Link.lnk";
  ASSERT_TRUE(shell.CreateShellLink(path, link).ok());
  auto read = shell.ReadShellLink(path);
  ASSERT_TRUE(read.ok()) << ToNumber(read.error());
  // Wine's link object does not load the show command back; the file's
  // header holds it at offset 0x3C.
  auto bytes = files.ReadFile(path);
  ASSERT_TRUE(bytes.ok());
  ASSERT_GE(bytes->size(), 0x40u);
  std::int32_t stored = 0;
  std::memcpy(&stored, bytes->data() + 0x3C, sizeof(stored));
  EXPECT_EQ(stored, link.showCommand);
  read->showCommand = link.showCommand;
  EXPECT_EQ(*read, link);

  EXPECT_FALSE(shell.ReadShellLink(scratch / "missing.lnk").ok());
}

TEST_F(ShellTest, FindExecutableNamesTheProgramOrTheFailure) {
  std::string notepad = test_support::Join(files.WindowsFolder().value(), "notepad.exe");
  auto program = shell.FindExecutable(notepad, "");
  ASSERT_TRUE(program.ok()) << ToNumber(program.error());
  EXPECT_TRUE(EqualsIgnoringCase(*program, notepad)) << *program;

  test_support::ScratchFolder scratch(files);
  ASSERT_TRUE(files.WriteFile(scratch / "document.zebnoassoc", "text").ok());
  EXPECT_EQ(ToNumber(shell.FindExecutable(scratch / "document.zebnoassoc", "").error()),
            static_cast<std::uint32_t>(ERROR_NO_ASSOCIATION));
  EXPECT_EQ(shell.FindExecutable(scratch / "missing.txt", "").error(), OsError::FileNotFound);
}

}  // namespace
}  // namespace zeb::win32
