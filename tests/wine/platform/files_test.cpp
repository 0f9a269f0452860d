// Files and folders on the Wine computer, in a scratch folder.
#include "platform/win32/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/registry.h"
#include "test_support.h"

namespace zeb::win32 {
namespace {

using platform::OsError;
namespace attributes = platform::attributes;

class FilesTest : public ::testing::Test {
 protected:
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

TEST_F(FilesTest, ShortAndLongNamesLeadToEachOther) {
  std::string path = scratch / "A Long File Name.text";
  ASSERT_TRUE(files.WriteFile(path, "x").ok());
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
