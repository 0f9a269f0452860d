// Folders: made one level at a time, removed only when empty.
#include "contract_test.h"

namespace zeb::contract {
namespace {

using platform::OsError;
namespace attributes = platform::attributes;

constexpr std::uint32_t kDirectoryNameInvalid = 267;  // ERROR_DIRECTORY

using Folders = ContractTest;

TEST_F(Folders, AreMadeOneLevelAtATime) {
  std::string outer = Scratch("Outer"), inner = Join(outer, "Inner");
  EXPECT_EQ(files.CreateFolder(inner).error(), OsError::PathNotFound);
  ASSERT_TRUE(files.CreateFolder(outer).ok());
  ASSERT_TRUE(files.CreateFolder(inner).ok());
  EXPECT_EQ(files.GetAttributes(inner).value_or(0) & attributes::Directory, attributes::Directory);

  EXPECT_EQ(files.CreateFolder(outer).error(), OsError::AlreadyExists);
  ASSERT_TRUE(files.WriteFile(Scratch("file"), "x").ok());
  EXPECT_EQ(files.CreateFolder(Scratch("file")).error(), OsError::AlreadyExists);
}

TEST_F(Folders, AreRemovedOnlyWhenEmpty) {
  std::string outer = Scratch("Outer"), inner = Join(outer, "Inner");
  ASSERT_TRUE(files.CreateFolder(outer).ok());
  ASSERT_TRUE(files.CreateFolder(inner).ok());
  ASSERT_TRUE(files.WriteFile(Join(inner, "file.txt"), "x").ok());

  EXPECT_EQ(files.RemoveFolder(outer).error(), OsError::DirNotEmpty);
  EXPECT_EQ(files.RemoveFolder(inner).error(), OsError::DirNotEmpty);
  ASSERT_TRUE(files.DeleteFile(Join(inner, "file.txt")).ok());
  EXPECT_EQ(files.RemoveFolder(outer).error(), OsError::DirNotEmpty);
  EXPECT_TRUE(files.RemoveFolder(inner).ok());
  EXPECT_TRUE(files.RemoveFolder(outer).ok());

  EXPECT_EQ(files.RemoveFolder(outer).error(), OsError::FileNotFound);
  EXPECT_EQ(files.RemoveFolder(inner).error(), OsError::PathNotFound);
  ASSERT_TRUE(files.WriteFile(Scratch("file"), "x").ok());
  EXPECT_EQ(ToNumber(files.RemoveFolder(Scratch("file")).error()), kDirectoryNameInvalid);
}

TEST_F(Folders, AReadOnlyFolderIsNotRemoved) {
  if (!LikeWindows(WineDifference::FolderReadOnlyIsLost)) GTEST_SKIP() << "Wine drops the bit";
  std::string folder = Scratch("Kept");
  ASSERT_TRUE(files.CreateFolder(folder).ok());
  ASSERT_TRUE(files.SetAttributes(folder, attributes::ReadOnly).ok());
  EXPECT_EQ(files.GetAttributes(folder).value_or(0), attributes::Directory | attributes::ReadOnly);
  EXPECT_EQ(files.RemoveFolder(folder).error(), OsError::AccessDenied);
  ASSERT_TRUE(files.SetAttributes(folder, attributes::Normal).ok());
  EXPECT_TRUE(files.RemoveFolder(folder).ok());
}

}  // namespace
}  // namespace zeb::contract
