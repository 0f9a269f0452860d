// Special folders as each Windows version's shell answers a 32-bit program.
#include <gtest/gtest.h>

#include "platform/sim/computer.h"
#include "platform/sim/special_folders.h"

namespace zeb::sim {
namespace {

using WV = WindowsVersion;

struct FolderCase {
  WindowsVersion version;
  Bitness bitness;
  int csidl;
  const char* expected;  // nullptr: the shell knows no such folder
};

class SimSpecialFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(SimSpecialFolders, AnswerAsTheShellOfThatVersion) {
  const FolderCase& c = GetParam();
  Computer computer(MakeProfile(c.version, c.bitness));
  auto folder = computer.shell().GetSpecialFolder(c.csidl);
  if (c.expected == nullptr) {
    EXPECT_EQ(folder.error(), platform::OsError::FileNotFound) << folder.value_or("");
  } else {
    EXPECT_EQ(folder.value_or("(none)"), c.expected);
  }
}

constexpr Bitness k32 = Bitness::Bits32;
constexpr Bitness k64 = Bitness::Bits64;

INSTANTIATE_TEST_SUITE_P(
    Windows, SimSpecialFolders,
    testing::Values(
        // Windows 95, 98 and ME: the user's folders in the Windows folder, no
        // all-users folders, the shell 5.0 folders only on ME.
        FolderCase{WV::Windows95, k32, 0x00, "C:\\WINDOWS\\Desktop"},
        FolderCase{WV::Windows95, k32, 0x1A, nullptr},
        FolderCase{WV::Windows98, k32, 0x1A, "C:\\WINDOWS\\Application Data"},
        FolderCase{WV::Windows98, k32, 0x05, "C:\\My Documents"},
        FolderCase{WV::Windows98, k32, 0x07, "C:\\WINDOWS\\Start Menu\\Programs\\StartUp"},
        FolderCase{WV::Windows98SE, k32, 0x19, nullptr},
        FolderCase{WV::Windows98SE, k32, 0x17, nullptr},
        FolderCase{WV::Windows98, k32, 0x26, nullptr},
        FolderCase{WV::Windows98, k32, 0x24, nullptr},
        FolderCase{WV::WindowsME, k32, 0x26, "C:\\Program Files"},
        FolderCase{WV::WindowsME, k32, 0x25, "C:\\WINDOWS\\SYSTEM"},
        FolderCase{WV::WindowsME, k32, 0x2B, nullptr},
        FolderCase{WV::WindowsME, k32, 0x2E, nullptr},
        // NT 4: profiles under the Windows folder, a few all-users folders.
        FolderCase{WV::WindowsNT4, k32, 0x02, "C:\\WINNT\\Profiles\\User\\Start Menu\\Programs"},
        FolderCase{WV::WindowsNT4, k32, 0x17,
                   "C:\\WINNT\\Profiles\\All Users\\Start Menu\\Programs"},
        FolderCase{WV::WindowsNT4, k32, 0x05, "C:\\WINNT\\Profiles\\User\\Personal"},
        FolderCase{WV::WindowsNT4, k32, 0x23, nullptr},
        FolderCase{WV::WindowsNT4, k32, 0x26, nullptr},
        // 2000, XP, 2003: Documents and Settings.
        FolderCase{WV::Windows2000, k32, 0x24, "C:\\WINNT"},
        FolderCase{WV::Windows2000, k32, 0x0D, nullptr},
        FolderCase{WV::Windows2000, k32, 0x2E, "C:\\Documents and Settings\\All Users\\Documents"},
        FolderCase{WV::WindowsXP, k32, 0x19, "C:\\Documents and Settings\\All Users\\Desktop"},
        FolderCase{WV::WindowsXP, k32, 0x16, "C:\\Documents and Settings\\All Users\\Start Menu"},
        FolderCase{WV::WindowsXP, k32, 0x1F, "C:\\Documents and Settings\\All Users\\Favorites"},
        FolderCase{WV::WindowsXP, k32, 0x1C,
                   "C:\\Documents and Settings\\User\\Local Settings\\Application Data"},
        FolderCase{WV::WindowsXP, k32, 0x27,
                   "C:\\Documents and Settings\\User\\My Documents\\My Pictures"},
        FolderCase{WV::WindowsXP, k32, 0x26, "C:\\Program Files"},
        FolderCase{WV::WindowsXP, k32, 0x2A, "C:\\Program Files"},
        FolderCase{WV::WindowsXP, k32, 0x2B, "C:\\Program Files\\Common Files"},
        FolderCase{WV::WindowsXP, k32, 0x29, "C:\\WINDOWS\\system32"},
        FolderCase{WV::WindowsXPx64, k64, 0x26, "C:\\Program Files (x86)"},
        FolderCase{WV::Server2003, k64, 0x2C, "C:\\Program Files (x86)\\Common Files"},
        // Vista, 2008, 7: Users and ProgramData.
        FolderCase{WV::Vista, k32, 0x19, "C:\\Users\\Public\\Desktop"},
        FolderCase{WV::Vista, k32, 0x17,
                   "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"},
        FolderCase{WV::Vista, k32, 0x1F, "C:\\Users\\User\\Favorites"},
        FolderCase{WV::Vista, k32, 0x23, "C:\\ProgramData"},
        FolderCase{WV::Server2008, k32, 0x2D, "C:\\ProgramData\\Microsoft\\Windows\\Templates"},
        FolderCase{WV::Windows7, k32, 0x1A, "C:\\Users\\User\\AppData\\Roaming"},
        FolderCase{WV::Windows7, k32, 0x2E, "C:\\Users\\Public\\Documents"},
        FolderCase{WV::Windows7, k64, 0x26, "C:\\Program Files (x86)"},
        FolderCase{WV::Windows7, k64, 0x2B, "C:\\Program Files (x86)\\Common Files"},
        FolderCase{WV::Windows7, k64, 0x25, "C:\\Windows\\system32"},
        FolderCase{WV::Windows7, k64, 0x29, "C:\\Windows\\SysWOW64"},
        FolderCase{WV::Windows7, k64, 0x99, nullptr}));

TEST(SimSpecialFolders, EveryFolderTheShellNamesExists) {
  for (WindowsVersion version : {WV::Windows95, WV::Windows98, WV::Windows98SE, WV::WindowsME,
                                 WV::WindowsNT4, WV::Windows2000, WV::WindowsXP, WV::WindowsXPx64,
                                 WV::Server2003, WV::Vista, WV::Server2008, WV::Windows7}) {
    Profile profile = MakeProfile(version);
    profile.userName = "Anna Maria";
    Computer computer(profile);
    for (int id : KnownSpecialFolders()) {
      auto folder = computer.shell().GetSpecialFolder(id);
      if (!folder) continue;
      auto attributes = computer.files().GetAttributes(*folder);
      EXPECT_TRUE(attributes && (*attributes & platform::attributes::Directory))
          << VersionName(version) << " " << id << " " << *folder;
    }
  }
}

}  // namespace
}  // namespace zeb::sim
