// The simulated registry: both views of 64-bit Windows, HKEY_CLASSES_ROOT,
// names without regard to case, rights and the contents Windows starts with.
#include <gtest/gtest.h>

#include "platform/sim/computer.h"

namespace zeb::sim {
namespace {

using platform::OsError;
using platform::RegistryRoot;
using platform::RegistryValue;
using platform::Status;

constexpr std::uint32_t kRead = 0x20019;
constexpr std::uint32_t kWrite = 0x3F;
constexpr std::uint32_t kView64 = 0x100;
constexpr RegistryRoot HKLM = RegistryRoot::LocalMachine;
constexpr RegistryRoot HKCU = RegistryRoot::CurrentUser;
constexpr RegistryRoot HKCR = RegistryRoot::ClassesRoot;

struct ViewCase {
  RegistryRoot root;
  const char* key;
  std::uint32_t viewBits;
  const char* realKey;  // under HKLM unless the root is HKCU
};

class SimRegistryViews : public testing::TestWithParam<ViewCase> {};

TEST_P(SimRegistryViews, AProgramsKeyIsThisRealKeyOn64BitWindows) {
  const ViewCase& c = GetParam();
  Computer computer(MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
  platform::Registry& registry = computer.registry();
  ASSERT_TRUE(registry.CreateKey(c.root, c.key, kWrite | c.viewBits));
  ASSERT_TRUE(
      registry.WriteValue(c.root, c.key, "v", RegistryValue::String("x"), kWrite | c.viewBits));
  RegistryRoot realRoot = c.root == HKCU ? HKCU : HKLM;
  EXPECT_EQ(computer.RegistryValueAt(realRoot, c.realKey, "v"), RegistryValue::String("x"))
      << c.key;
  EXPECT_TRUE(registry.ReadValue(c.root, c.key, "v", kRead | c.viewBits));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SimRegistryViews,
    testing::Values(ViewCase{HKLM, "SOFTWARE\\Vendor\\App", 0,
                             "SOFTWARE\\Wow6432Node\\Vendor\\App"},
                    ViewCase{HKLM, "Software\\Vendor\\App", kView64, "SOFTWARE\\Vendor\\App"},
                    ViewCase{HKLM, "SOFTWARE\\Classes\\.abc", 0, "SOFTWARE\\Classes\\.abc"},
                    ViewCase{HKCR, ".abc", 0, "SOFTWARE\\Classes\\.abc"},
                    ViewCase{HKCR, ".abc", kView64, "SOFTWARE\\Classes\\.abc"},
                    ViewCase{HKLM, "SYSTEM\\Vendor", 0, "SYSTEM\\Vendor"},
                    ViewCase{HKCU, "Software\\Vendor", 0, "Software\\Vendor"}));

TEST(SimRegistry, The32BitViewOnlyExistsOn64BitWindows) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  ASSERT_TRUE(computer.registry().CreateKey(HKLM, "SOFTWARE\\Vendor", kWrite));
  EXPECT_TRUE(computer.RegistryKeyExists(HKLM, "SOFTWARE\\Vendor"));
  EXPECT_TRUE(computer.registry().OpenKey(HKLM, "SOFTWARE\\Vendor", kRead | kView64));
}

TEST(SimRegistry, ProgramFilesDirInEachView) {
  const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  Computer x64(MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
  EXPECT_EQ(x64.registry().ReadValue(HKLM, key, "ProgramFilesDir", kRead)->data,
            "C:\\Program Files (x86)");
  EXPECT_EQ(x64.registry().ReadValue(HKLM, key, "CommonFilesDir", kRead)->data,
            "C:\\Program Files (x86)\\Common Files");
  EXPECT_EQ(x64.registry().ReadValue(HKLM, key, "ProgramFilesDir", kRead | kView64)->data,
            "C:\\Program Files");
  EXPECT_EQ(x64.registry().ReadValue(HKLM, key, "CommonFilesDir", kRead | kView64)->data,
            "C:\\Program Files\\Common Files");
  Computer x86(MakeProfile(WindowsVersion::Windows98));
  EXPECT_EQ(x86.registry().ReadValue(HKLM, key, "ProgramFilesDir", kRead)->data,
            "C:\\Program Files");
}

TEST(SimRegistry, NamesKeepTheirCaseAndMatchWithoutIt) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  platform::Registry& registry = computer.registry();
  ASSERT_TRUE(registry.CreateKey(HKCU, "Software\\MyCo\\MyApp", kWrite));
  ASSERT_TRUE(registry.WriteValue(HKCU, "SOFTWARE\\MYCO\\MYAPP", "Path", RegistryValue::String("a"),
                                  kWrite));
  ASSERT_TRUE(registry.WriteValue(HKCU, "software\\myco\\myapp", "PATH", RegistryValue::String("b"),
                                  kWrite));
  ASSERT_TRUE(
      registry.WriteValue(HKCU, "Software\\MyCo\\MyApp", "", RegistryValue::DWord(7), kWrite));
  EXPECT_EQ(registry.ListSubKeys(HKCU, "software\\myco", kRead).value(),
            std::vector<std::string>{"MyApp"});
  EXPECT_EQ(registry.ListValueNames(HKCU, "Software\\MyCo\\MyApp", kRead).value(),
            (std::vector<std::string>{"Path", ""}));
  EXPECT_EQ(registry.ReadValue(HKCU, "Software\\MyCo\\MyApp", "path", kRead)->data, "b");
  EXPECT_EQ(registry.ReadValue(HKCU, "Software\\MyCo\\MyApp", "", kRead)->number, 7u);
  EXPECT_EQ(registry.ReadValue(HKCU, "Software\\MyCo\\MyApp", "none", kRead).error(),
            OsError::FileNotFound);
  EXPECT_EQ(registry.WriteValue(HKCU, "Software\\MyCo\\Other", "v", RegistryValue::DWord(1), kWrite)
                .error(),
            OsError::FileNotFound);  // the key is not created implicitly
}

TEST(SimRegistry, DeletingAKeyWithSubKeysDiffersBetweenNtAnd9x) {
  for (WindowsVersion version : {WindowsVersion::WindowsXP, WindowsVersion::Windows98}) {
    Computer computer(MakeProfile(version));
    platform::Registry& registry = computer.registry();
    ASSERT_TRUE(registry.CreateKey(HKLM, "SOFTWARE\\A\\B", kWrite));
    Status deleted = registry.DeleteKey(HKLM, "SOFTWARE\\A", kWrite);
    if (version == WindowsVersion::WindowsXP) {
      EXPECT_EQ(deleted.error(), OsError::AccessDenied);
      EXPECT_TRUE(computer.RegistryKeyExists(HKLM, "SOFTWARE\\A\\B"));
    } else {
      EXPECT_TRUE(deleted);
      EXPECT_FALSE(computer.RegistryKeyExists(HKLM, "SOFTWARE\\A"));
    }
    EXPECT_EQ(registry.DeleteKey(HKLM, "SOFTWARE\\Missing", kWrite).error(), OsError::FileNotFound);
  }
}

TEST(SimRegistry, NonAdministratorsOnNtCannotChangeTheMachine) {
  Profile profile = MakeProfile(WindowsVersion::WindowsXP);
  profile.isAdministrator = false;
  Computer computer(profile);
  platform::Registry& registry = computer.registry();
  const std::string uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
  EXPECT_EQ(registry.CreateKey(HKLM, uninstall + "\\App", kWrite).error(), OsError::AccessDenied);
  EXPECT_EQ(registry.OpenKey(HKLM, uninstall, kWrite).error(), OsError::AccessDenied);
  EXPECT_EQ(registry.WriteValue(HKLM, uninstall, "v", RegistryValue::DWord(1), kWrite).error(),
            OsError::AccessDenied);
  EXPECT_EQ(registry.CreateKey(HKCR, ".abc", kWrite).error(), OsError::AccessDenied);
  EXPECT_EQ(registry.DeleteKey(HKCR, ".txt", kWrite).error(), OsError::AccessDenied);
  EXPECT_EQ(registry.CreateKey(RegistryRoot::Users, ".DEFAULT\\X", kWrite).error(),
            OsError::AccessDenied);
  EXPECT_TRUE(registry.OpenKey(HKLM, uninstall, kRead));
  EXPECT_TRUE(registry.CreateKey(HKCU, "Software\\MyCo", kWrite));

  Profile old = MakeProfile(WindowsVersion::WindowsME);
  old.isAdministrator = false;  // Windows ME has no rights to check
  Computer me(old);
  EXPECT_TRUE(me.registry().CreateKey(HKLM, uninstall + "\\App", kWrite));
}

TEST(SimRegistry, TheMaskMustCarryTheRightOnNt) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  platform::Registry& registry = computer.registry();
  const std::string key = "Control Panel\\International";
  EXPECT_EQ(registry.WriteValue(HKCU, key, "x", RegistryValue::DWord(1), kRead).error(),
            OsError::AccessDenied);
  EXPECT_EQ(registry.ReadValue(HKCU, key, "Locale", 0x2).error(), OsError::AccessDenied);
  EXPECT_TRUE(registry.ReadValue(HKCU, key, "Locale", kWrite));
}

TEST(SimRegistry, ProcessorSpeedsAsWindowsNtShowsThem) {
  Profile profile = MakeProfile(WindowsVersion::Windows7);
  profile.processorMhz = {1200, 1200};
  Computer computer(profile);
  const std::string base = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\";
  EXPECT_EQ(computer.registry().ReadValue(HKLM, base + "0", "~MHz", kRead).value(),
            RegistryValue::DWord(1200));
  EXPECT_TRUE(computer.registry().ReadValue(HKLM, base + "1", "~MHz", kRead));
  EXPECT_EQ(computer.registry().OpenKey(HKLM, base + "2", kRead).error(), OsError::FileNotFound);

  Computer old(MakeProfile(WindowsVersion::Windows98));
  EXPECT_TRUE(old.registry().OpenKey(HKLM, base + "0", kRead));
  EXPECT_EQ(old.registry().ReadValue(HKLM, base + "0", "~MHz", kRead).error(),
            OsError::FileNotFound);
}

TEST(SimRegistry, LanguageValuesFollowTheProfile) {
  Profile profile = MakeProfile(WindowsVersion::WindowsXP);
  profile.systemLanguage = 0x040C;
  profile.userLanguage = 0x0407;
  Computer computer(profile);
  EXPECT_EQ(
      computer
          .RegistryValueAt(RegistryRoot::Users, ".DEFAULT\\Control Panel\\International", "Locale")
          ->data,
      "0000040C");
  EXPECT_EQ(computer.RegistryValueAt(HKCU, "Control Panel\\International", "sShortDate")->data,
            "dd.MM.yyyy");
  EXPECT_EQ(
      computer.RegistryValueAt(HKLM, "SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage", "ACP")
          ->data,
      "1252");
}

TEST(SimRegistry, ExportsAsARegFile) {
  Computer computer(MakeProfile(WindowsVersion::WindowsXP));
  computer.SetRegistryValue(HKCU, "Software\\Co", "Path", RegistryValue::String("C:\\a \"b\""));
  computer.SetRegistryValue(HKCU, "Software\\Co", "Count", RegistryValue::DWord(26));
  computer.SetRegistryValue(HKCU, "Software\\Co", "Exp", RegistryValue::ExpandString("%A%"));
  std::string text = computer.ExportRegistry();
  EXPECT_TRUE(text.starts_with("Windows Registry Editor Version 5.00\n\n")) << text.substr(0, 80);
  EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Co]\n"
                      "\"Path\"=\"C:\\\\a \\\"b\\\"\"\n"
                      "\"Count\"=dword:0000001a\n"
                      "\"Exp\"=hex(2):25,00,41,00,25,00,00,00\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zeb::sim
