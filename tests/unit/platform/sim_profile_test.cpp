// What a simulated computer is, version by version: GetVersionEx, the
// functions each version has, memory, rights and the folders a user who is
// not an administrator may change.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;
using WV = WindowsVersion;

struct VersionCase {
  WindowsVersion version;
  std::uint32_t major, minor, build, platformId;
  const char* servicePackText;
  bool extended;
  std::uint8_t productType;
};

class SimVersions : public testing::TestWithParam<VersionCase> {};

TEST_P(SimVersions, GetVersionExAnswersAsThatWindows) {
  const VersionCase& c = GetParam();
  Computer computer(MakeProfile(c.version));
  platform::OsVersion os = computer.system().GetVersion();
  EXPECT_EQ(os.major, c.major);
  EXPECT_EQ(os.minor, c.minor);
  EXPECT_EQ(os.build, c.build);
  EXPECT_EQ(os.platformId, c.platformId);
  EXPECT_EQ(os.servicePackText, c.servicePackText);
  EXPECT_EQ(os.hasExtendedInfo, c.extended);
  EXPECT_EQ(os.productType, c.productType);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SimVersions,
    testing::Values(VersionCase{WV::Windows95, 4, 0, 950, 1, "", false, 0},
                    VersionCase{WV::Windows98, 4, 10, 1998, 1, "", false, 0},
                    VersionCase{WV::Windows98SE, 4, 10, 2222, 1, " A ", false, 0},
                    VersionCase{WV::WindowsME, 4, 90, 3000, 1, "", false, 0},
                    VersionCase{WV::WindowsNT4, 4, 0, 1381, 2, "Service Pack 6", true, 1},
                    VersionCase{WV::Windows2000, 5, 0, 2195, 2, "Service Pack 4", true, 1},
                    VersionCase{WV::WindowsXP, 5, 1, 2600, 2, "Service Pack 3", true, 1},
                    VersionCase{WV::WindowsXPx64, 5, 2, 3790, 2, "Service Pack 2", true, 1},
                    VersionCase{WV::Server2003, 5, 2, 3790, 2, "Service Pack 2", true, 3},
                    VersionCase{WV::Vista, 6, 0, 6002, 2, "Service Pack 2", true, 1},
                    VersionCase{WV::Server2008, 6, 0, 6002, 2, "Service Pack 2", true, 3},
                    VersionCase{WV::Windows7, 6, 1, 7601, 2, "Service Pack 1", true, 1}));

TEST(SimProfile, ServicePacksAndBitnessAreFields) {
  Profile rtm = MakeProfile(WV::Windows7);
  rtm.servicePackMajor = 0;
  Computer computer(rtm);
  EXPECT_EQ(computer.system().GetVersion().build, 7600u);
  EXPECT_EQ(computer.system().GetVersion().servicePackText, "");

  Profile nt4 = MakeProfile(WV::WindowsNT4);
  nt4.servicePackMajor = 5;  // the extended structure came with SP6
  EXPECT_FALSE(OsVersionOf(nt4).hasExtendedInfo);

  EXPECT_TRUE(MakeProfile(WV::WindowsXPx64).is64Bit);
  EXPECT_TRUE(MakeProfile(WV::Server2008, Bitness::Bits64).is64Bit);
  EXPECT_THROW(MakeProfile(WV::WindowsXP, Bitness::Bits64), std::invalid_argument);
  EXPECT_EQ(ParseWindowsVersion("xp64"), WV::WindowsXPx64);
  EXPECT_EQ(ParseWindowsVersion("98se"), WV::Windows98SE);
  EXPECT_FALSE(ParseWindowsVersion("10"));
}

TEST(SimProfile, IsWow64ProcessExistsFromXpSp2On) {
  Profile sp1 = MakeProfile(WV::WindowsXP);
  sp1.servicePackMajor = 1;
  Profile sp2 = MakeProfile(WV::WindowsXP);
  sp2.servicePackMajor = 2;
  EXPECT_EQ(Computer(sp1).system().IsWow64Process().error(), OsError::CallNotImplemented);
  EXPECT_EQ(Computer(sp2).system().IsWow64Process().value_or(true), false);
  EXPECT_EQ(Computer(MakeProfile(WV::Windows2000)).system().IsWow64Process().error(),
            OsError::CallNotImplemented);
  EXPECT_EQ(Computer(MakeProfile(WV::Server2003, Bitness::Bits64))
                .system()
                .IsWow64Process()
                .value_or(false),
            true);
}

TEST(SimProfile, MemoryFiguresAsEachFunctionGivesThem) {
  Profile big = MakeProfile(WV::Windows7, Bitness::Bits64);
  big.physicalMemory = 8ull << 30;
  big.availableMemory = 6ull << 30;
  Computer seven(big);
  EXPECT_EQ(seven.system().GetMemoryStatusEx()->totalPhysical, 8ull << 30);
  EXPECT_EQ(seven.system().GetMemoryStatusEx()->memoryLoad, 25u);
  EXPECT_EQ(seven.system().GetMemoryStatus().totalPhysical, 0xFFFFFFFFull);

  Profile nt4 = MakeProfile(WV::WindowsNT4);
  nt4.physicalMemory = 3ull << 30;
  Computer old(nt4);
  EXPECT_EQ(old.system().GetMemoryStatusEx().error(), OsError::CallNotImplemented);
  EXPECT_EQ(old.system().GetMemoryStatus().totalPhysical, 0x7FFFFFFFull);
}

TEST(SimProfile, AdministratorsAndTheFoldersOthersMayNotChange) {
  Profile user = MakeProfile(WV::WindowsXP);
  user.isAdministrator = false;
  Computer xp(user);
  platform::FileSystem& files = xp.files();
  EXPECT_FALSE(xp.system().IsAdministrator().value_or(true));
  EXPECT_EQ(files.CreateFolder("C:\\Program Files\\App").error(), OsError::AccessDenied);
  EXPECT_EQ(files.WriteFile("C:\\WINDOWS\\system32\\x.dll", "x").error(), OsError::AccessDenied);
  EXPECT_EQ(files.WriteFile("C:\\Documents and Settings\\All Users\\Desktop\\a.lnk", "x").error(),
            OsError::AccessDenied);
  EXPECT_EQ(files.WriteFile("C:\\root.txt", "x").error(), OsError::AccessDenied);
  EXPECT_TRUE(files.CreateFolder("C:\\Data"));
  EXPECT_TRUE(files.WriteFile("C:\\Data\\x.txt", "x"));
  EXPECT_TRUE(files.WriteFile(xp.folders().temp + "\\x.tmp", "x"));

  Profile unprotected = user;
  unprotected.protectSystemFolders = false;
  EXPECT_TRUE(Computer(unprotected).files().CreateFolder("C:\\Program Files\\App"));
  Profile old = MakeProfile(WV::Windows98);
  old.isAdministrator = false;  // Windows 98 knows no rights
  Computer windows98(old);
  EXPECT_TRUE(windows98.system().IsAdministrator().value_or(false));
  EXPECT_TRUE(windows98.files().CreateFolder("C:\\Program Files\\App"));
}

TEST(SimProfile, TheTemporaryFolderAsEachVersionWritesIt) {
  EXPECT_EQ(Computer(MakeProfile(WV::WindowsXP)).files().TempFolder().value_or(""),
            "C:\\DOCUME~1\\User\\LOCALS~1\\Temp\\");
  EXPECT_EQ(Computer(MakeProfile(WV::Windows7)).files().TempFolder().value_or(""),
            "C:\\Users\\User\\AppData\\Local\\Temp\\");
  EXPECT_EQ(Computer(MakeProfile(WV::Windows95)).files().TempFolder().value_or(""),
            "C:\\WINDOWS\\TEMP\\");
  Computer computer(MakeProfile(WV::WindowsNT4));
  EXPECT_EQ(computer.files().TempFolder().value_or(""), "C:\\TEMP\\");
  computer.SetEnvironmentVariable("TMP", "D:\\Scratch");
  EXPECT_EQ(computer.files().TempFolder().value_or(""), "D:\\Scratch\\");
}

}  // namespace
}  // namespace zeb::sim
