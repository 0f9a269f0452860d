// Paths on the simulated computer: every form Windows accepts leads to the
// same entry, without regard to case; malformed and over-long paths fail
// as they do in Windows.
#include <gtest/gtest.h>

#include "platform/sim/computer.h"
#include "platform/sim/paths.h"

namespace zeb::sim {
namespace {

using platform::OsError;

struct ParseCase {
  const char* text;
  const char* expected;  // the absolute path, or nullptr for an error
};

class SimPathForms : public testing::TestWithParam<ParseCase> {};

TEST_P(SimPathForms, ReadAgainstTheCurrentFolder) {
  const ParseCase& c = GetParam();
  auto path = ParsePath(c.text, "C:\\Work\\Here");
  if (c.expected == nullptr) {
    EXPECT_FALSE(path) << c.text;
  } else {
    ASSERT_TRUE(path) << c.text;
    EXPECT_EQ(path->Text(), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SimPathForms,
    testing::Values(
        ParseCase{"C:\\A\\b.txt", "C:\\A\\b.txt"}, ParseCase{"c:/A/b.txt", "C:\\A\\b.txt"},
        ParseCase{"C:\\A\\\\b.txt", "C:\\A\\b.txt"},
        ParseCase{"C:\\A\\.\\x\\..\\b.txt", "C:\\A\\b.txt"},
        ParseCase{"C:\\A\\b.txt. ", "C:\\A\\b.txt"},  // trailing dots and blanks go
        ParseCase{"sub\\f", "C:\\Work\\Here\\sub\\f"}, ParseCase{"..\\f", "C:\\Work\\f"},
        ParseCase{"\\f", "C:\\f"}, ParseCase{"C:f", "C:\\Work\\Here\\f"}, ParseCase{"D:f", "D:\\f"},
        ParseCase{"\\\\?\\C:\\Long\\Name", "C:\\Long\\Name"},
        ParseCase{"\\\\?\\UNC\\srv\\share\\f", "\\\\srv\\share\\f"},
        ParseCase{"\\\\srv\\share\\f", "\\\\srv\\share\\f"}, ParseCase{"C:\\", "C:\\"},
        ParseCase{"C:\\a<b", nullptr}, ParseCase{"C:\\a*", nullptr}, ParseCase{"\\\\srv", nullptr},
        ParseCase{"\\\\?\\C:\\a\\..\\b", nullptr},  // no ".." in the long form
        ParseCase{"", nullptr}));

TEST(SimPaths, MaxPathHoldsExceptInTheLongForm) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  std::string deep = "C:\\" + std::string(120, 'a') + "\\" + std::string(120, 'b');
  computer.AddFolder(deep);
  std::string file = deep + "\\" + std::string(20, 'c') + ".txt";  // 267 characters
  EXPECT_EQ(computer.files().WriteFile(file, "x").error(), OsError::FilenameTooLong);
  EXPECT_TRUE(computer.files().WriteFile("\\\\?\\" + file, "x"));
  EXPECT_EQ(computer.files().GetAttributes("\\\\?\\" + file).value(),
            platform::attributes::Archive);
  // CreateDirectory keeps room for an 8.3 name: 247 characters at most.
  std::string folder = "C:\\" + std::string(120, 'a') + "\\" + std::string(124, 'd');
  EXPECT_EQ(computer.files().CreateFolder(folder).error(), OsError::FilenameTooLong);
  EXPECT_TRUE(computer.files().CreateFolder("\\\\?\\" + folder));
}

TEST(SimPaths, EveryFormNamesTheSameFileWithoutRegardToCase) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  platform::FileSystem& files = computer.files();
  ASSERT_TRUE(files.CreateFolder("C:\\Program Files\\My App"));
  ASSERT_TRUE(files.WriteFile("C:\\Program Files\\My App\\Read Me.txt", "hello"));
  for (const char* form :
       {"c:\\PROGRAM FILES\\my app\\read me.TXT", "C:/Program Files/My App/Read Me.txt",
        "\\\\?\\C:\\Program Files\\My App\\Read Me.txt", "C:\\PROGRA~1\\MYAPP~1\\README~1.TXT"}) {
    EXPECT_EQ(files.ReadFile(form).value_or("missing"), "hello") << form;
  }
  // The case first written is kept.
  auto listing = files.FindFiles("C:\\PROGRAM FILES\\MY*");
  ASSERT_TRUE(listing);
  ASSERT_EQ(listing->size(), 1u);
  EXPECT_EQ(listing->front().name, "My App");
  EXPECT_EQ(listing->front().shortName, "MYAPP~1");
}

TEST(SimPaths, LongPathFormsExistOnlyOnNt) {
  Computer computer(MakeProfile(WindowsVersion::Windows98));
  EXPECT_EQ(computer.files().GetAttributes("\\\\?\\C:\\WINDOWS").error(), OsError::InvalidName);
  EXPECT_TRUE(computer.files().GetAttributes("C:\\WINDOWS"));
}

TEST(SimPaths, NetworkSharesAreThoseTheProfileDeclares) {
  Profile profile = MakeProfile(WindowsVersion::Windows7);
  profile.networkShares.push_back({"server", "apps", 1ull << 30, 1ull << 29, false});
  Computer computer(profile);
  platform::FileSystem& files = computer.files();
  EXPECT_TRUE(files.WriteFile("\\\\SERVER\\Apps\\setup.ini", "x"));
  EXPECT_EQ(files.ReadFile("\\\\?\\UNC\\server\\apps\\setup.ini").value_or(""), "x");
  EXPECT_EQ(files.GetDriveType("\\\\server\\apps\\"), platform::DriveType::Remote);
  EXPECT_EQ(files.ReadFile("\\\\other\\apps\\setup.ini").error(), OsError::BadNetPath);
  EXPECT_EQ(files.GetDiskFreeSpace("\\\\server\\apps\\")->totalFreeBytes, (1ull << 29) - 1);
}

TEST(SimPaths, ShortAndLongNamesOfAPath) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  platform::FileSystem& files = computer.files();
  ASSERT_TRUE(files.CreateFolder("C:\\Program Files\\Long Folder Name"));
  ASSERT_TRUE(files.WriteFile("C:\\Program Files\\Long Folder Name\\app.exe", "x"));
  EXPECT_EQ(files.GetShortPathName("C:\\Program Files\\Long Folder Name\\app.exe").value_or(""),
            "C:\\PROGRA~1\\LONGFO~1\\app.exe");
  EXPECT_EQ(files.GetShortPathName("\\\\?\\C:\\Program Files\\").value_or(""),
            "\\\\?\\C:\\PROGRA~1\\");
  EXPECT_EQ(files.GetLongPathName("C:\\PROGRA~1\\LONGFO~1\\app.exe").value_or(""),
            "C:\\Program Files\\Long Folder Name\\app.exe");
  EXPECT_EQ(files.GetShortPathName("C:\\Program Files\\Missing").error(), OsError::FileNotFound);
  EXPECT_EQ(files.GetShortPathName("C:\\Missing\\x").error(), OsError::PathNotFound);
}

TEST(SimPaths, TheCurrentFolderAnchorsRelativePaths) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  platform::FileSystem& files = computer.files();
  EXPECT_EQ(files.CurrentFolder(), "C:\\Setup");  // the program's own folder
  ASSERT_TRUE(files.SetCurrentFolder("c:\\windows"));
  EXPECT_TRUE(files.GetAttributes("notepad.exe"));
  EXPECT_EQ(files.SetCurrentFolder("C:\\Nowhere").error(), OsError::FileNotFound);
  EXPECT_EQ(files.SetCurrentFolder("C:\\WINDOWS\\notepad.exe").error(), kDirectoryInvalid);
  // The current folder cannot be removed.
  ASSERT_TRUE(files.CreateFolder("C:\\Work"));
  ASSERT_TRUE(files.SetCurrentFolder("C:\\Work"));
  EXPECT_EQ(files.RemoveFolder("C:\\Work").error(), OsError::SharingViolation);
}

}  // namespace
}  // namespace zeb::sim
