// The folder keywords of the definition lines on different computers, for
// administrators and for users who install for themselves.
#include "definition/folder_keywords.h"

#include <gtest/gtest.h>

#include "definition/folder_writable.h"
#include "definition/keyword_replacement.h"
#include "definition/program_files.h"
#include "definition/program_folder.h"
#include "definition/system_folders.h"
#include "../startup/setup_fixture.h"

namespace zeb {
namespace {

using sim::Bitness;
using sim::MakeProfile;
using sim::WindowsVersion;
using testing::SetupFixture;

sim::Profile Profile(WindowsVersion version, Bitness bitness = Bitness::Bits32) {
  return MakeProfile(version, bitness);
}

sim::Profile Ordinary(sim::Profile profile) {
  profile.isAdministrator = false;
  return profile;
}

// A run on the computer as the classic window's load finds it: system
// folders and Program Files known.
struct KeywordRun : SetupFixture {
  explicit KeywordRun(sim::Profile profile) : SetupFixture(std::move(profile)) {
    run.state.facts.Is64BitWindows = computer.profile().is64Bit;
    run.state.facts.IsAdmin = computer.profile().isAdministrator;
    ResolveSystemFolders(run, FolderOwner::ClassicWindow);
    DetectProgramFiles(run);
  }

  // The line after the expansion. NeedsAdminFolders starts set, so that a
  // line which needs nothing shows that it was cleared.
  std::string Expand(const std::string& line) {
    run.definition.Lines = {"", line};
    run.definition.LineCount = 1;
    run.state.NeedsAdminFolders = true;
    ExpandFolderKeywords(run);
    return run.definition.Line(1);
  }
};

struct LineCase {
  WindowsVersion version;
  Bitness bitness;
  std::string line;
  std::string expanded;
  bool needsAdmin = false;
};

TEST(ExpandFolderKeywords, ReplacesEachKeywordAsTheComputerNamesTheFolder) {
  const auto x64 = Bitness::Bits64;
  const auto x86 = Bitness::Bits32;
  const LineCase cases[] = {
      {WindowsVersion::Windows95, x86, "<WINDOWSFOLDER>\\x.ini", "C:\\WINDOWS\\x.ini", true},
      {WindowsVersion::WindowsXP, x86, "a<systemfolder>\\b", "aC:\\WINDOWS\\system32\\b", true},
      {WindowsVersion::Windows7, x64, "<SystemFolder>", "C:\\Windows\\system32", true},
      {WindowsVersion::WindowsXP, x86, "<ROOTDRIVE>", "C:\\"},
      {WindowsVersion::WindowsXP, x86, "<ROOTDRIVE>\\Data", "C:\\Data"},
      {WindowsVersion::Windows7, x64, "x=<rootdrive>", "x=C:\\"},
      // Two tokens in one line, and the folders of each Windows.
      {WindowsVersion::Windows95, x86, "<&H5>\\a and <&H27>\\b",
       "C:\\My Documents\\a and <FOLDERNOTFOUND>\\b"},
      {WindowsVersion::WindowsXP, x86, "<&H5>\\a and <&H27>\\b",
       "C:\\Documents and Settings\\User\\My Documents\\a and "
       "C:\\Documents and Settings\\User\\My Documents\\My Pictures\\b"},
      {WindowsVersion::Windows7, x64, "<&h5>\\a and <&h27>\\b",
       "C:\\Users\\User\\Documents\\a and C:\\Users\\User\\Pictures\\b"},
      // All users' Programs menu: Windows 95 has none and falls back.
      {WindowsVersion::Windows95, x86, "<&H17>", "C:\\WINDOWS\\Start Menu\\Programs"},
      {WindowsVersion::WindowsXP, x86, "<&H17>",
       "C:\\Documents and Settings\\All Users\\Start Menu\\Programs"},
      {WindowsVersion::Windows7, x64, "<&H17>", "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"},
      // Program Files: from the registry on 95, the 32-bit one for a 32-bit
      // package on 64-bit Windows.
      {WindowsVersion::Windows95, x86, "<&H26>\\App", "C:\\Program Files\\App"},
      {WindowsVersion::Windows7, x64, "<&H26>\\App", "C:\\Program Files (x86)\\App"},
      {WindowsVersion::Windows7, x64, "<&H2B>", "C:\\Program Files (x86)\\Common Files"},
      // Folders the shell does not know and that have no fallback.
      {WindowsVersion::Windows95, x86, "<&H1C>\\App", "<FOLDERNOTFOUND>\\App"},
      {WindowsVersion::WindowsXP, x86, "<&H1C>\\App",
       "C:\\Documents and Settings\\User\\Local Settings\\Application Data\\App"},
      {WindowsVersion::WindowsXP, x86, "<&H99>", "<FOLDERNOTFOUND>"},
      // A keyword of another kind stays.
      {WindowsVersion::WindowsXP, x86, "<PROGRAMFOLDER>\\a<TO><&H2B>",
       "<PROGRAMFOLDER>\\a<TO>C:\\Program Files\\Common Files"},
  };
  for (const LineCase& c : cases) {
    KeywordRun setup(Profile(c.version, c.bitness));
    EXPECT_EQ(setup.Expand(c.line), c.expanded) << sim::VersionName(c.version) << ": " << c.line;
    EXPECT_EQ(setup.run.state.NeedsAdminFolders, c.needsAdmin) << c.line;
  }
}

TEST(ExpandFolderKeywords, EveryLineOfTheFileIsExpanded) {
  KeywordRun setup(Profile(WindowsVersion::WindowsXP));
  setup.run.definition.Lines = {"", "<ROOTDRIVE>", "plain", "<WINDOWSFOLDER><WINDOWSFOLDER>"};
  setup.run.definition.LineCount = 3;
  ExpandFolderKeywords(setup.run);
  EXPECT_EQ(setup.run.definition.Line(1), "C:\\");
  EXPECT_EQ(setup.run.definition.Line(2), "plain");
  EXPECT_EQ(setup.run.definition.Line(3), "C:\\WINDOWSC:\\WINDOWS");
  EXPECT_TRUE(setup.run.state.NeedsAdminFolders);
}

struct UserCase {
  bool isAdmin;
  bool allowNonAdmin;
  std::string line;
  std::string expanded;
  bool needsAdmin;
};

// Windows XP, where an ordinary user may not change the all-users Start
// menu or add files to the root of the Windows drive.
TEST(ExpandFolderKeywords, AUserWhoInstallsForHimselfGetsHisOwnFolders) {
  const std::string allUsers = "C:\\Documents and Settings\\All Users\\Start Menu\\Programs";
  const std::string own = "C:\\Documents and Settings\\User\\Start Menu\\Programs";
  const UserCase cases[] = {
      {false, true, "app.exe<LOCATION><&H17>\\App", "app.exe<LOCATION>" + own + "\\App", false},
      {false, true, "<location><&h17>", "<location>" + own, false},
      // Only link lines, only the number as the list writes it.
      {false, true, "<&H17>\\App", allUsers + "\\App", true},
      {false, true, "<LOCATION><&H017>", "<LOCATION>" + allUsers, true},
      // Administrators, and ordinary users without ALLOWNONADMIN:, keep the
      // all-users folders and are not asked about them.
      {true, true, "<LOCATION><&H17>", "<LOCATION>" + allUsers, false},
      {false, false, "<LOCATION><&H17>", "<LOCATION>" + allUsers, false},
      {false, true, "<&H19>", "C:\\Documents and Settings\\All Users\\Desktop", true},
      {false, true, "<LOCATION><&H19>", "<LOCATION>C:\\Documents and Settings\\User\\Desktop", false},
      {false, true, "<ROOTDRIVE>\\Data", "C:\\Data", true},
      {false, false, "<ROOTDRIVE>\\Data", "C:\\Data", false},
  };
  for (const UserCase& c : cases) {
    auto profile = Profile(WindowsVersion::WindowsXP);
    profile.isAdministrator = c.isAdmin;
    KeywordRun setup(profile);
    setup.run.state.settings.requirements.AllowNonAdmin = c.allowNonAdmin;
    EXPECT_EQ(setup.Expand(c.line), c.expanded) << c.line;
    EXPECT_EQ(setup.run.state.NeedsAdminFolders, c.needsAdmin)
        << c.line << (c.isAdmin ? " (administrator)" : "");
  }
}

TEST(ExpandFolderKeywords, FallbacksUseTheDestinationDriveAndTheDriveProgramFiles) {
  auto profile = Profile(WindowsVersion::Windows95);
  sim::DriveSpec data;
  data.letter = 'E';
  data.totalBytes = data.freeBytes = 1ull << 30;
  profile.drives.push_back(data);
  KeywordRun setup(profile);
  setup.computer.AddFolder("E:\\My Pictures");
  setup.run.destination.thelet = "E";
  setup.run.destination.DriveProgramFiles = "C:\\Setup";
  setup.run.state.ProgramFilesFolder.clear();
  EXPECT_EQ(setup.Expand("<&H27>|<&H26>|<&H2B>"), "E:\\My Pictures|C:\\Setup|<FOLDERNOTFOUND>");
}

TEST(ExpandFolderKeywords, AFolderNamedLikeItsKeywordIsInsertedOnce) {
  KeywordRun setup(Profile(WindowsVersion::WindowsXP));
  setup.run.state.facts.WindowsFolder = "C:\\<WINDOWSFOLDER>";
  setup.run.state.CommonFilesFolder = "C:\\<&H2B>";
  EXPECT_EQ(setup.Expand("<WINDOWSFOLDER>|<&H2B>|<windowsfolder>"),
            "C:\\<WINDOWSFOLDER>|C:\\<&H2B>|C:\\<WINDOWSFOLDER>");
}

TEST(ExpandFolderKeywords, ATokenWithoutItsClosingBracketEndsTheRun) {
  for (std::int16_t silentLevel : {0, 2}) {
    KeywordRun setup(Profile(WindowsVersion::WindowsXP));
    setup.run.state.SilentLevel = silentLevel;
    setup.run.definition.Lines = {"", "<&H5>\\ok", "<&H1A\\App"};
    setup.run.definition.LineCount = 2;
    EXPECT_EQ(setup.Ends([&] { ExpandFolderKeywords(setup.run); }), 0u);
    const std::string returnFile = setup.run.state.facts.TempFolder + "\\zebreturnerror.dat";
    const std::string transcript = setup.Transcript();
    const bool noticeShown =
        transcript.find("Setup Error: An error occurred while working with the folders on your "
                        "computer.  If you are using Win95/98") != std::string::npos;
    if (silentLevel == 0) {
      EXPECT_TRUE(noticeShown) << transcript;
      EXPECT_FALSE(setup.computer.Exists(returnFile));
    } else {
      EXPECT_FALSE(noticeShown) << transcript;
      EXPECT_EQ(setup.computer.FileContents(returnFile),
                "An error occurred while working with the folders on your computer "
                "(correctfolders error).\r\n");
    }
  }
}

TEST(ReplaceKeyword, AKeywordAReplacementFormsIsReplacedToo) {
  std::string text = "<<K>K>|<k>";
  EXPECT_EQ(ReplaceKeyword(text, "<K>", ""), 3u);
  EXPECT_EQ(text, "|");
}

TEST(ExpandProgramFolder, ReplacesEveryOccurrenceInAnyCase) {
  const std::pair<std::string, std::string> cases[] = {
      {"<PROGRAMFOLDER>\\app.exe", "C:\\Apps\\Tool\\app.exe"},
      {"\"<programfolder>\\a.exe\" /d=<ProgramFolder>\\data", "\"C:\\Apps\\Tool\\a.exe\" /d=C:\\Apps\\Tool\\data"},
      {"<PROGRAMFOLDER", "<PROGRAMFOLDER"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    std::string replaced = text;
    ReplaceProgramFolder(replaced, "C:\\Apps\\Tool");
    EXPECT_EQ(replaced, expected) << text;
  }
  std::string typed = "<PROGRAMFOLDER>\\x";
  ReplaceProgramFolder(typed, "C:\\<PROGRAMFOLDER>");
  EXPECT_EQ(typed, "C:\\<PROGRAMFOLDER>\\x");
}

TEST(ExpandProgramFolder, TheFinishingSettingsGetTheChosenFolder) {
  KeywordRun setup(Profile(WindowsVersion::WindowsXP));
  setup.run.destination.ProgramPath = "D:\\Tools";
  setup.run.state.settings.miscellaneous.OpenProgramCommand =
      "<PROGRAMFOLDER>\\tool.exe /f <programfolder>";
  setup.run.state.settings.miscellaneous.OpenReadmeFile = "<ProgramFolder>\\readme.txt";
  setup.run.state.settings.miscellaneous.ArpIcon = "<PROGRAMFOLDER>\\tool.ico";
  ExpandProgramFolder(setup.run);
  EXPECT_EQ(setup.run.state.settings.miscellaneous.OpenProgramCommand,
            "D:\\Tools\\tool.exe /f D:\\Tools");
  EXPECT_EQ(setup.run.state.settings.miscellaneous.OpenReadmeFile, "D:\\Tools\\readme.txt");
  EXPECT_EQ(setup.run.state.settings.miscellaneous.ArpIcon, "D:\\Tools\\tool.ico");
}

TEST(ExpandProgramFolder, UninstallFileLinesCarryTheirSystemFolderMarker) {
  const std::pair<std::string, std::string> cases[] = {
      {"<SYSTEMFOLDER64BIT>\\x.dll", "C:\\WINDOWS\\system32\\x.dll<64BIT>"},
      {"<systemfolder32bit>\\y.dll", "C:\\WINDOWS\\system32\\y.dll<32BIT>"},
      {"<PROGRAMFOLDER>\\z.dll", "C:\\App\\z.dll"},
      {"<SYSTEMFOLDER64BIT>\\a|<SYSTEMFOLDER64BIT>\\b",
       "C:\\WINDOWS\\system32\\a|C:\\WINDOWS\\system32\\b<64BIT><64BIT>"},
  };
  for (const auto& [line, expected] : cases) {
    std::string expanded = line;
    ExpandUninstallFileLine(expanded, "C:\\App", "C:\\WINDOWS\\system32");
    EXPECT_EQ(expanded, expected) << line;
  }
}

TEST(FolderIsWritable, WritesAndRemovesItsTestFilesWhereTheUserMay) {
  KeywordRun setup(Profile(WindowsVersion::WindowsXP));
  EXPECT_TRUE(FolderIsWritable(setup.run, "C:\\Setup"));
  EXPECT_TRUE(FolderIsWritable(setup.run, "C:\\Setup\\"));
  EXPECT_FALSE(setup.computer.Exists("C:\\Setup\\1928283Test"));
  EXPECT_FALSE(setup.computer.Exists("C:\\Setup\\kdjkfjpop.dat"));
  EXPECT_FALSE(FolderIsWritable(setup.run, "C:\\No Such Folder"));
}

// A run ended while it tested leaves its test folder: the next run's test
// takes it away when it is empty and finds the folder writable; a folder of
// that name holding something is left alone.
TEST(FolderIsWritable, ATestFolderAnEndedRunLeftDoesNotMakeTheFolderUnwritable) {
  KeywordRun setup(Profile(WindowsVersion::WindowsXP));
  setup.computer.AddFolder("C:\\Setup\\1928283Test");
  EXPECT_TRUE(FolderIsWritable(setup.run, "C:\\Setup"));
  EXPECT_FALSE(setup.computer.Exists("C:\\Setup\\1928283Test"));

  setup.computer.AddFile("C:\\Setup\\1928283Test\\kept.txt", "kept");
  EXPECT_FALSE(FolderIsWritable(setup.run, "C:\\Setup"));
  EXPECT_TRUE(setup.computer.Exists("C:\\Setup\\1928283Test\\kept.txt"));
}

TEST(FolderIsWritable, FailsOnReadOnlyMediaAndInProtectedFolders) {
  KeywordRun media(Profile(WindowsVersion::WindowsXP));
  media.computer.AddFolder("C:\\Data");
  media.computer.SetReadOnlyMedia('C');
  EXPECT_FALSE(FolderIsWritable(media.run, "C:\\Data"));

  KeywordRun user(Ordinary(Profile(WindowsVersion::WindowsXP)));
  EXPECT_FALSE(FolderIsWritable(user.run, "C:\\Program Files"));
  EXPECT_FALSE(user.computer.Exists("C:\\Program Files\\1928283Test"));
  // The root of the Windows drive takes a folder but no file: the test
  // folder stays behind.
  EXPECT_FALSE(FolderIsWritable(user.run, "C:\\"));
  EXPECT_TRUE(user.computer.Exists("C:\\1928283Test"));
  EXPECT_TRUE(FolderIsWritable(user.run, user.run.state.facts.TempFolder));
}

}  // namespace
}  // namespace zeb
