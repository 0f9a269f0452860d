// Version resources of real files of the Wine computer.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/win32/files.h"
#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;
using test_support::Join;

TEST(VersionResources, SystemLibraryHasFixedVersionAndDescription) {
  FileRedirection redirection;
  RealFileSystem files(redirection);
  // The 64-bit System folder: a 64-bit-only Wine has no 32-bit libraries.
  test_support::RedirectionOff off(redirection);
  auto info = files.ReadVersionInfo(Join(files.SystemFolder().value(), "kernel32.dll"));
  ASSERT_TRUE(info.ok()) << ToNumber(info.error());
  EXPECT_TRUE(info->hasFixedInfo);
  EXPECT_GE(info->fileVersionMS >> 16, 5u);
  ASSERT_FALSE(info->translations.empty());
  char table[9];
  std::snprintf(table, sizeof(table), "%04X%04X", info->translations.front() >> 16,
                info->translations.front() & 0xFFFF);
  auto description = info->QueryString(table, "FileDescription");
  ASSERT_TRUE(description.has_value()) << table;
  EXPECT_FALSE(description->empty());
}

TEST(VersionResources, FilesWithoutOne) {
  FileRedirection redirection;
  RealFileSystem files(redirection);
  test_support::ScratchFolder scratch(files);
  EXPECT_EQ(files.ReadVersionInfo(scratch / "missing.dll").error(), OsError::FileNotFound);
  ASSERT_TRUE(files.WriteFile(scratch / "text.txt", "not a program").ok());
  EXPECT_FALSE(files.ReadVersionInfo(scratch / "text.txt").ok());
}

}  // namespace
}  // namespace zeb::win32
