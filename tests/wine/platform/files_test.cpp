// Files and folders on the Wine computer, in a scratch folder.
#include "platform/win32/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/registry.h"
#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;
using test_support::Join;
namespace attributes = platform::attributes;

class FilesTest : public ::testing::Test {
 protected:
  std::string Read(const std::string& path) { return files.ReadFile(path).value_or("<missing>"); }

  FileRedirection redirection;
  RealFileSystem files{redirection};
  test_support::ScratchFolder scratch{files};
};

TEST_F(FilesTest, LongPathFormReachesTheSameFile) {
  std::string path = scratch / "long.txt";
  ASSERT_TRUE(files.WriteFile(path, "x").ok());
  std::string longForm = "\\\\?\\" + path;

  // Wine keeps the archive bit whatever is set; the others are as set.
  constexpr std::uint32_t kSet = attributes::ReadOnly | attributes::Hidden;
  constexpr std::uint32_t kCompared = kSet | attributes::System | attributes::Directory;
  ASSERT_TRUE(files.SetAttributes(longForm, kSet).ok());
  EXPECT_EQ(files.GetAttributes(path).value_or(0) & kCompared, kSet);
  EXPECT_EQ(files.GetAttributes(longForm).value_or(0) & kCompared, kSet);
  EXPECT_EQ(files.GetAttributes(longForm + ".missing").error(), OsError::FileNotFound);
}

TEST_F(FilesTest, LongUncFormReachesTheSameFile) {
  // "\\?\UNC\server\share\..." needs a share; the administrative share of
  // drive C: is the one every Windows has.
  std::string path = scratch / "unc.txt";
  ASSERT_TRUE(files.WriteFile(path, "x").ok());
  ASSERT_EQ(path.substr(1, 2), ":\\");
  std::string uncForm = "\\\\?\\UNC\\localhost\\" + path.substr(0, 1) + "$" + path.substr(2);

  auto bits = files.GetAttributes(uncForm);
  constexpr std::uint32_t kBadDeviceType = 66, kBadNetName = 67;  // Wine answers 66
  std::uint32_t error = ToNumber(bits.error());
  if (bits.error() == OsError::BadNetPath || error == kBadDeviceType || error == kBadNetName) {
    GTEST_SKIP() << "no administrative share on this computer: error " << error;
  }
  ASSERT_TRUE(bits.ok()) << error;
  EXPECT_EQ(*bits & attributes::Directory, 0u);
  EXPECT_EQ(files.ReadFile(uncForm).value_or(""), "x");
}

TEST_F(FilesTest, CopyHonoursFailIfExists) {
  std::string source = scratch / "source.txt", target = scratch / "target.txt";
  ASSERT_TRUE(files.WriteFile(source, "new").ok());
  ASSERT_TRUE(files.WriteFile(target, "old").ok());

  EXPECT_EQ(files.CopyFile(source, target, true).error(), OsError::FileExists);
  EXPECT_EQ(Read(target), "old");
  EXPECT_TRUE(files.CopyFile(source, target, false).ok());
  EXPECT_EQ(Read(target), "new");
  EXPECT_TRUE(files.CopyFile(source, scratch / "fresh.txt", true).ok());
  EXPECT_EQ(files.CopyFile(scratch / "missing.txt", target, false).error(),
            OsError::FileNotFound);
}

TEST_F(FilesTest, MoveAndDelete) {
  std::string first = scratch / "first.txt", second = scratch / "second.txt";
  ASSERT_TRUE(files.WriteFile(first, "moved").ok());
  ASSERT_TRUE(files.MoveFile(first, second).ok());
  EXPECT_EQ(files.GetAttributes(first).error(), OsError::FileNotFound);
  EXPECT_EQ(Read(second), "moved");
  ASSERT_TRUE(files.DeleteFile(second).ok());
  EXPECT_EQ(files.DeleteFile(second).error(), OsError::FileNotFound);
}

TEST_F(FilesTest, FoldersAreMadeOneLevelAtATimeAndRemovedWhenEmpty) {
  std::string folder = scratch / "Folder";
  EXPECT_EQ(files.CreateFolder(Join(folder, "Inner")).error(), OsError::PathNotFound);
  ASSERT_TRUE(files.CreateFolder(folder).ok());
  EXPECT_EQ(files.CreateFolder(folder).error(), OsError::AlreadyExists);
  EXPECT_EQ(files.GetAttributes(folder).value_or(0) & attributes::Directory,
            attributes::Directory);

  ASSERT_TRUE(files.WriteFile(Join(folder, "file.txt"), "x").ok());
  EXPECT_EQ(files.RemoveFolder(folder).error(), OsError::DirNotEmpty);
  ASSERT_TRUE(files.DeleteFile(Join(folder, "file.txt")).ok());
  EXPECT_TRUE(files.RemoveFolder(folder).ok());
}

TEST_F(FilesTest, FindFilesListsMatchesWithoutDotEntries) {
  ASSERT_TRUE(files.WriteFile(scratch / "a.txt", "12345").ok());
  ASSERT_TRUE(files.WriteFile(scratch / "b.dat", "").ok());
  ASSERT_TRUE(files.CreateFolder(scratch / "Sub").ok());

  auto all = files.FindFiles(scratch / "*");
  ASSERT_TRUE(all.ok());
  std::vector<std::string> names;
  for (const auto& entry : *all) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Sub", "a.txt", "b.dat"}));

  auto texts = files.FindFiles(scratch / "*.txt");
  ASSERT_TRUE(texts.ok());
  ASSERT_EQ(texts->size(), 1u);
  EXPECT_EQ(texts->front().size, 5u);
  EXPECT_NE(texts->front().lastWriteTime.ticks, 0u);

  EXPECT_TRUE(files.FindFiles(scratch / "*.none").value_or({{}}).empty());
  EXPECT_EQ(files.FindFiles(Join(scratch / "Missing", "*")).error(), OsError::PathNotFound);
}

TEST_F(FilesTest, FileKeptOpenTakesWritesAndAppends) {
  std::string path = scratch / "log.txt";
  auto log = files.OpenForWriting(path, platform::WriteMode::CreateAlways);
  ASSERT_TRUE(log.ok());
  ASSERT_TRUE(files.WriteToFile(*log, "one\r\n").ok());
  ASSERT_TRUE(files.FlushFile(*log).ok());
  EXPECT_EQ(Read(path), "one\r\n");  // readable while open
  ASSERT_TRUE(files.CloseFile(*log).ok());

  auto again = files.OpenForWriting(path, platform::WriteMode::Append);
  ASSERT_TRUE(again.ok());
  ASSERT_TRUE(files.WriteToFile(*again, "two\r\n").ok());
  ASSERT_TRUE(files.CloseFile(*again).ok());
  EXPECT_EQ(Read(path), "one\r\ntwo\r\n");

  auto emptied = files.OpenForWriting(path, platform::WriteMode::CreateAlways);
  ASSERT_TRUE(emptied.ok());
  ASSERT_TRUE(files.CloseFile(*emptied).ok());
  EXPECT_EQ(Read(path), "");

  EXPECT_EQ(files.OpenForWriting(Join(scratch / "Missing", "x.txt"),
                                 platform::WriteMode::Append).error(),
            OsError::PathNotFound);
}

TEST_F(FilesTest, WholeFileContentsKeepEveryByte) {
  std::string bytes("\0\r\n\xFF\x80 text", 10);
  ASSERT_TRUE(files.WriteFile(scratch / "bytes.bin", bytes).ok());
  EXPECT_EQ(Read(scratch / "bytes.bin"), bytes);
  EXPECT_EQ(files.ReadFile(scratch / "missing.bin").error(), OsError::FileNotFound);
}

TEST_F(FilesTest, TimesAndNames) {
  std::string path = scratch / "A Long File Name.text";
  ASSERT_TRUE(files.WriteFile(path, "x").ok());
  platform::FileTime created{132000000000000000ull}, written{133000000000000000ull};
  ASSERT_TRUE(files.SetFileTimes(path, created, written).ok());
  auto found = files.FindFiles(path);
  ASSERT_TRUE(found.ok());
  ASSERT_EQ(found->size(), 1u);
  // Wine cannot set a creation time on Linux file systems; the last write
  // time is what the installation relies on.
  EXPECT_EQ(found->front().lastWriteTime, written);

  auto shortName = files.GetShortPathName(path);
  ASSERT_TRUE(shortName.ok());
  EXPECT_EQ(shortName->find(' '), std::string::npos) << *shortName;
  auto longName = files.GetLongPathName(*shortName);
  ASSERT_TRUE(longName.ok());
  EXPECT_TRUE(test_support::EqualsIgnoringCase(*longName, path)) << *longName;
}

TEST_F(FilesTest, RenamesAtRestartAreRegisteredForWindows) {
  // Windows keeps them in PendingFileRenameOperations: the source, then the
  // target ("!" first when it may be replaced) or nothing for a deletion.
  RealRegistry registry;
  const std::string key = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";
  const std::string value = "PendingFileRenameOperations";
  auto before = registry.ReadValue(platform::RegistryRoot::LocalMachine, key, value,
                                   platform::registry_access::Read);

  std::string doomed = scratch / "doomed.txt", renamed = scratch / "renamed.txt";
  ASSERT_TRUE(files.WriteFile(doomed, "x").ok());
  ASSERT_TRUE(files.MoveFileAtRestart(doomed, "").ok());
  ASSERT_TRUE(files.MoveFileAtRestart(doomed, renamed).ok());
  auto pending = registry.ReadValue(platform::RegistryRoot::LocalMachine, key, value,
                                    platform::registry_access::Read);

  // Leave the computer as it was.
  if (before.ok()) {
    ASSERT_TRUE(registry.WriteValue(platform::RegistryRoot::LocalMachine, key, value, *before,
                                    platform::registry_access::Write).ok());
  } else {
    ASSERT_TRUE(registry.DeleteValue(platform::RegistryRoot::LocalMachine, key, value,
                                     platform::registry_access::Write).ok());
  }

  ASSERT_TRUE(pending.ok());
  std::string deletion = "\\??\\" + doomed + std::string(2, '\0');
  std::string rename = "\\??\\" + doomed + '\0' + "!\\??\\" + renamed + '\0';
  EXPECT_NE(pending->data.find(deletion), std::string::npos);
  EXPECT_NE(pending->data.find(rename), std::string::npos);
}

TEST_F(FilesTest, DrivesAndSystemFolders) {
  std::vector<char> drives = files.LogicalDrives();
  EXPECT_NE(std::find(drives.begin(), drives.end(), 'C'), drives.end());
  EXPECT_EQ(files.GetDriveType("C:\\"), platform::DriveType::Fixed);
  auto space = files.GetDiskFreeSpace("C:\\");
  ASSERT_TRUE(space.ok());
  EXPECT_GT(space->totalBytes, 0u);
  EXPECT_LE(space->totalFreeBytes, space->totalBytes);
  auto volume = files.GetVolumeInformation("C:\\");
  ASSERT_TRUE(volume.ok());
  EXPECT_FALSE(volume->fileSystem.empty());
  EXPECT_EQ(files.GetDriveType("Q:\\"), platform::DriveType::NoRootDirectory);

  for (auto folder : {files.WindowsFolder(), files.SystemFolder(), files.TempFolder()}) {
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(files.GetAttributes(*folder).value_or(0) & attributes::Directory,
              attributes::Directory)
        << *folder;
  }
  EXPECT_EQ(files.SystemWow64Folder().ok(), test_support::Is64BitWindows());
}

}  // namespace
}  // namespace zeb::win32
