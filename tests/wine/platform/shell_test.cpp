// Special folders as the 32-bit program sees them, and what shortcut files hold.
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

TEST_F(ShellTest, ShowCommandIsWrittenToTheLinkHeader) {
  // Wine's link object does not load the show command back (the contract
  // tests leave that case out on Wine); the file's header holds it at 0x3C.
  test_support::ScratchFolder scratch(files);
  platform::ShellLink link;
  link.target = test_support::Join(files.WindowsFolder().value(), "notepad.exe");
  link.showCommand = platform::show_command::Maximized;
  std::string path = scratch / "Test Link.lnk";
  ASSERT_TRUE(shell.CreateShellLink(path, link).ok());
  auto bytes = files.ReadFile(path);
  ASSERT_TRUE(bytes.ok());
  ASSERT_GE(bytes->size(), 0x40u);
  std::int32_t stored = 0;
  std::memcpy(&stored, bytes->data() + 0x3C, sizeof(stored));
  EXPECT_EQ(stored, link.showCommand);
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
