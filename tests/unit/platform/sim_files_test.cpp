// Files and folders on the simulated computer: attributes, times, contents,
// copies, deletions, listings and free space, by Windows' rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;
namespace attr = platform::attributes;

class SimFiles : public testing::Test {
 protected:
  SimFiles() : computer(MakeProfile(WindowsVersion::WindowsXP)), files(computer.files()) {
    computer.AddFolder("C:\\App");
  }
  Computer computer;
  platform::FileSystem& files;
};

TEST_F(SimFiles, NewFilesCarryTheArchiveBitAndNormalMeansNone) {
  ASSERT_TRUE(files.WriteFile("C:\\App\\a.txt", "abc"));
  EXPECT_EQ(files.GetAttributes("C:\\App\\a.txt").value(), attr::Archive);
  ASSERT_TRUE(files.SetAttributes("C:\\App\\a.txt", 0));
  EXPECT_EQ(files.GetAttributes("C:\\App\\a.txt").value(), attr::Normal);
  ASSERT_TRUE(
      files.SetAttributes("C:\\App\\a.txt", attr::ReadOnly | attr::Hidden | attr::Directory));
  EXPECT_EQ(files.GetAttributes("C:\\App\\a.txt").value(), attr::ReadOnly | attr::Hidden);
  EXPECT_EQ(files.GetAttributes("C:\\App").value(), attr::Directory);
  EXPECT_EQ(files.GetAttributes("C:\\App\\missing").error(), OsError::FileNotFound);
  EXPECT_EQ(files.GetAttributes("C:\\Missing\\a.txt").error(), OsError::PathNotFound);
  EXPECT_EQ(files.GetAttributes("C:\\App\\a.txt\\").error(), OsError::InvalidName);
}

TEST_F(SimFiles, TimesComeFromTheSimulatedClock) {
  ASSERT_TRUE(files.WriteFile("C:\\App\\a.txt", "1"));
  auto before = files.FindFiles("C:\\App\\a.txt")->front();
  computer.AdvanceTime(60'000);
  ASSERT_TRUE(files.WriteFile("C:\\App\\a.txt", "2"));
  auto after = files.FindFiles("C:\\App\\a.txt")->front();
  EXPECT_EQ(after.creationTime, before.creationTime);
  EXPECT_EQ(after.lastWriteTime.ticks - before.lastWriteTime.ticks, 60'000ull * 10'000);
  ASSERT_TRUE(files.SetFileTimes("C:\\App\\a.txt", {}, {12345}));
  auto set = files.FindFiles("C:\\App\\a.txt")->front();
  EXPECT_EQ(set.creationTime, before.creationTime);  // a zero time is left alone
  EXPECT_EQ(set.lastWriteTime.ticks, 12345u);
}

TEST_F(SimFiles, CopyKeepsAttributesAndTimeAndSetsArchive) {
  ASSERT_TRUE(files.WriteFile("C:\\App\\src.dll", "payload"));
  ASSERT_TRUE(files.SetAttributes("C:\\App\\src.dll", attr::ReadOnly | attr::Hidden));
  auto source = files.FindFiles("C:\\App\\src.dll")->front();
  computer.AdvanceTime(5000);
  ASSERT_TRUE(files.CopyFile("C:\\App\\src.dll", "C:\\App\\copy.dll", true));
  auto copy = files.FindFiles("C:\\App\\copy.dll")->front();
  EXPECT_EQ(copy.attributes, attr::ReadOnly | attr::Hidden | attr::Archive);
  EXPECT_EQ(copy.lastWriteTime, source.lastWriteTime);
  EXPECT_NE(copy.creationTime, source.creationTime);
  EXPECT_EQ(files.ReadFile("C:\\App\\copy.dll").value_or(""), "payload");

  EXPECT_EQ(files.CopyFile("C:\\App\\src.dll", "C:\\App\\copy.dll", true).error(),
            OsError::FileExists);
  // The copy is read-only now: replacing it is refused.
  EXPECT_EQ(files.CopyFile("C:\\App\\src.dll", "C:\\App\\copy.dll", false).error(),
            OsError::AccessDenied);
  EXPECT_EQ(files.CopyFile("C:\\App\\none", "C:\\App\\x", false).error(), OsError::FileNotFound);
  EXPECT_EQ(files.CopyFile("C:\\App\\src.dll", "C:\\Nowhere\\x", false).error(),
            OsError::PathNotFound);
  EXPECT_EQ(files.CopyFile("C:\\App", "C:\\x", false).error(), OsError::AccessDenied);
}

TEST_F(SimFiles, HiddenAndSystemFilesAreNotReplacedByPlainOnes) {
  ASSERT_TRUE(files.WriteFile("C:\\App\\plain.txt", "new"));
  ASSERT_TRUE(files.WriteFile("C:\\App\\hidden.txt", "old"));
  ASSERT_TRUE(files.SetAttributes("C:\\App\\hidden.txt", attr::Hidden));
  EXPECT_EQ(files.WriteFile("C:\\App\\hidden.txt", "x").error(), OsError::AccessDenied);
  EXPECT_EQ(files.CopyFile("C:\\App\\plain.txt", "C:\\App\\hidden.txt", false).error(),
            OsError::AccessDenied);
}

TEST_F(SimFiles, AnOpenFileShowsItsBytesAtOnceAndIsLocked) {
  auto log = files.OpenForWriting("C:\\App\\log.txt", platform::WriteMode::CreateAlways);
  ASSERT_TRUE(log);
  ASSERT_TRUE(files.WriteToFile(*log, "line 1\r\n"));
  EXPECT_EQ(files.ReadFile("C:\\App\\log.txt").value_or(""), "line 1\r\n");
  EXPECT_EQ(files.DeleteFile("C:\\App\\log.txt").error(), OsError::SharingViolation);
  EXPECT_EQ(files.WriteFile("C:\\App\\log.txt", "x").error(), OsError::SharingViolation);
  ASSERT_TRUE(files.CloseFile(*log));
  EXPECT_EQ(files.CloseFile(*log).error(), OsError::InvalidHandle);

  auto again = files.OpenForWriting("C:\\App\\log.txt", platform::WriteMode::Append);
  ASSERT_TRUE(again);
  ASSERT_TRUE(files.WriteToFile(*again, "line 2\r\n"));
  ASSERT_TRUE(files.CloseFile(*again));
  EXPECT_EQ(files.ReadFile("C:\\App\\log.txt").value_or(""), "line 1\r\nline 2\r\n");
}

TEST_F(SimFiles, MoveRenamesWithinAVolume) {
  ASSERT_TRUE(files.WriteFile("C:\\App\\a.txt", "a"));
  ASSERT_TRUE(files.WriteFile("C:\\App\\b.txt", "b"));
  EXPECT_EQ(files.MoveFile("C:\\App\\a.txt", "C:\\App\\b.txt").error(), OsError::AlreadyExists);
  EXPECT_TRUE(files.MoveFile("C:\\App\\a.txt", "C:\\App\\A.TXT"));  // a change of case
  EXPECT_EQ(files.FindFiles("C:\\App\\a.txt")->front().name, "A.TXT");
  ASSERT_TRUE(files.CreateFolder("C:\\App\\Sub"));
  EXPECT_EQ(files.MoveFile("C:\\App", "C:\\App\\Sub\\Inner").error(), OsError::AccessDenied);
  EXPECT_TRUE(files.MoveFile("C:\\App\\Sub", "C:\\Moved"));
  EXPECT_TRUE(computer.Exists("C:\\Moved"));
}

TEST_F(SimFiles, VersionInformationFromATestOrFromTheBytes) {
  ASSERT_TRUE(files.WriteFile("C:\\App\\plain.txt", "text"));
  EXPECT_EQ(files.ReadVersionInfo("C:\\App\\plain.txt").error(), OsError::ResourceTypeNotFound);
  platform::VersionInfo info;
  info.hasFixedInfo = true;
  info.fileVersionMS = 0x00020003;
  computer.SetVersionInfo("C:\\App\\plain.txt", info);
  EXPECT_EQ(files.ReadVersionInfo("C:\\App\\plain.txt")->fileVersionMS, 0x00020003u);
  // Copies carry it; new contents drop it.
  ASSERT_TRUE(files.CopyFile("C:\\App\\plain.txt", "C:\\App\\copy.txt", false));
  EXPECT_TRUE(files.ReadVersionInfo("C:\\App\\copy.txt"));
  ASSERT_TRUE(files.WriteFile("C:\\App\\plain.txt", "other"));
  EXPECT_FALSE(files.ReadVersionInfo("C:\\App\\plain.txt"));
  // The system's libraries carry the Windows version.
  auto kernel = files.ReadVersionInfo("C:\\WINDOWS\\system32\\kernel32.dll");
  ASSERT_TRUE(kernel);
  EXPECT_EQ(kernel->fileVersionMS, 0x00050001u);
}

// A real PE image: its version resource is read from its bytes.
TEST_F(SimFiles, VersionInformationOfARealImage) {
  std::filesystem::path fixture =
      std::filesystem::path(__FILE__).parent_path() / "../../fixtures/version/english-x64.exe";
  std::ifstream in(fixture, std::ios::binary);
  std::string image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(image.empty()) << fixture;
  ASSERT_TRUE(files.WriteFile("C:\\App\\app.exe", image));
  auto info = files.ReadVersionInfo("C:\\App\\app.exe");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->fileVersionMS, 0x00010002u);
  EXPECT_EQ(info->QueryString("040904b0", "CompanyName"), "ZEB Test Fixtures");
}

TEST_F(SimFiles, WritesAndCopiesUseTheDrivesSpace) {
  computer.SetFreeSpace('C', 100);
  ASSERT_TRUE(files.WriteFile("C:\\App\\a", std::string(60, 'x')));
  EXPECT_EQ(files.GetDiskFreeSpace("C:\\")->totalFreeBytes, 40u);
  EXPECT_EQ(files.CopyFile("C:\\App\\a", "C:\\App\\b", false).error(), OsError::DiskFull);
  EXPECT_FALSE(computer.Exists("C:\\App\\b"));
  EXPECT_EQ(files.WriteFile("C:\\App\\a", std::string(101, 'x')).error(), OsError::DiskFull);
  EXPECT_EQ(files.ReadFile("C:\\App\\a")->size(), 60u);  // a failed write changes nothing
  ASSERT_TRUE(files.WriteFile("C:\\App\\a", std::string(100, 'x')));  // the old bytes count
  ASSERT_TRUE(files.DeleteFile("C:\\App\\a"));
  EXPECT_EQ(files.GetDiskFreeSpace("C:\\App")->totalFreeBytes, 100u);
}

TEST_F(SimFiles, TheWholeStateCanBePrinted) {
  ASSERT_TRUE(files.WriteFile("C:\\App\\a.txt", "abc"));
  ASSERT_TRUE(files.SetAttributes("C:\\App\\a.txt", attr::ReadOnly | attr::Archive));
  std::string text = computer.DescribeFiles();
  EXPECT_NE(text.find("D----            C:\\App\\\n-R--A          3 C:\\App\\a.txt\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("----A         85 C:\\WINDOWS\\notepad.exe  version 5.1.2600.0\n"),
            std::string::npos);
  EXPECT_NE(text.find("(no media)       D:\\\n"), std::string::npos);
}

TEST_F(SimFiles, DrivesOfTheProfile) {
  EXPECT_EQ(files.LogicalDrives(), (std::vector<char>{'C', 'D'}));
  EXPECT_EQ(files.GetDriveType("C:\\"), platform::DriveType::Fixed);
  EXPECT_EQ(files.GetDriveType("d:\\"), platform::DriveType::CdRom);
  EXPECT_EQ(files.GetDriveType("Q:\\"), platform::DriveType::NoRootDirectory);
  EXPECT_EQ(files.GetDriveType("C:\\WINDOWS"), platform::DriveType::NoRootDirectory);
  EXPECT_EQ(files.GetVolumeInformation("C:\\")->fileSystem, "NTFS");
  // D: is a CD-ROM drive without a disc.
  EXPECT_EQ(files.GetDiskFreeSpace("D:\\").error(), OsError::NotReady);
  EXPECT_EQ(files.ReadFile("D:\\setup.exe").error(), OsError::NotReady);
  EXPECT_EQ(files.ReadFile("Q:\\setup.exe").error(), OsError::PathNotFound);
}

}  // namespace
}  // namespace zeb::sim
