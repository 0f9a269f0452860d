// Where Program Files lies for 32-bit and 64-bit installations, and the
// classic window's load that puts it into the definition lines.
#include "definition/program_files.h"

#include <gtest/gtest.h>

#include "definition/system_folders.h"
#include "startup/start_up.h"
#include "../startup/setup_fixture.h"

namespace zeb {
namespace {

using sim::Bitness;
using sim::WindowsVersion;
using testing::SetupFixture;

constexpr const char* kCurrentVersion = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr std::uint32_t kWrite64 = platform::registry_access::Write | platform::registry_access::View64;

struct Detected {
  std::string programFiles;
  std::string commonFiles;
  std::uint32_t readAccess;
};

Detected Detect(SetupFixture& setup, bool installAs64Bit) {
  setup.run.state.facts.Is64BitWindows = setup.computer.profile().is64Bit;
  setup.run.state.settings.program.InstallAs64Bit = installAs64Bit;
  DetectProgramFiles(setup.run);
  return {setup.run.state.ProgramFilesFolder, setup.run.state.CommonFilesFolder,
          setup.run.state.RegistryReadAccess};
}

struct ComputerCase {
  WindowsVersion version;
  Bitness bitness;
  bool installAs64Bit;
  Detected expected;
};

TEST(DetectProgramFiles, FindsTheFolderTheInstallationGoesTo) {
  const std::uint32_t read = platform::registry_access::Read;
  const std::uint32_t read64 = read | platform::registry_access::View64;
  const ComputerCase cases[] = {
      // The shell of Windows 95 knows no Program Files: the registry names it.
      {WindowsVersion::Windows95, Bitness::Bits32, false, {"C:\\Program Files", "", read}},
      {WindowsVersion::Windows95, Bitness::Bits32, true, {"", "", read}},
      {WindowsVersion::WindowsXP, Bitness::Bits32, false,
       {"C:\\Program Files", "C:\\Program Files\\Common Files", read}},
      {WindowsVersion::Windows7, Bitness::Bits32, true,
       {"C:\\Program Files", "C:\\Program Files\\Common Files", read}},
      {WindowsVersion::Windows7, Bitness::Bits64, false,
       {"C:\\Program Files (x86)", "C:\\Program Files (x86)\\Common Files", read}},
      {WindowsVersion::Windows7, Bitness::Bits64, true,
       {"C:\\Program Files", "C:\\Program Files\\Common Files", read64}},
      {WindowsVersion::WindowsXPx64, Bitness::Bits64, true,
       {"C:\\Program Files", "C:\\Program Files\\Common Files", read64}},
  };
  for (const ComputerCase& c : cases) {
    SetupFixture setup(sim::MakeProfile(c.version, c.bitness));
    Detected found = Detect(setup, c.installAs64Bit);
    std::string name = sim::VersionName(c.version) + (c.installAs64Bit ? ", 64-bit package" : "");
    EXPECT_EQ(found.programFiles, c.expected.programFiles) << name;
    EXPECT_EQ(found.commonFiles, c.expected.commonFiles) << name;
    EXPECT_EQ(found.readAccess, c.expected.readAccess) << name;
  }
}

// The native folders come from the 64-bit view of the registry; when it
// names none that exists, " (x86)" is cut off the 32-bit folder.
TEST(DetectProgramFiles, A64BitInstallationFindsTheNativeFolders) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Native", "C:\\Native"},
      {"missing", "C:\\Program Files"},
      {"", "C:\\Program Files"},
      {"D:\\No Such Folder", "C:\\Program Files"},
  };
  for (const auto& [value, expected] : cases) {
    SetupFixture setup(sim::MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
    setup.computer.AddFolder("C:\\Native\\Common Files");
    for (const char* name : {"ProgramFilesDir", "CommonFilesDir"}) {
      if (value == "missing") {
        ASSERT_TRUE(setup.computer.registry().DeleteValue(platform::RegistryRoot::LocalMachine,
                                                          kCurrentVersion, name, kWrite64));
      } else {
        std::string data = value;
        if (value == "C:\\Native" && std::string(name) == "CommonFilesDir") data += "\\Common Files";
        setup.computer.SetRegistryValue(platform::RegistryRoot::LocalMachine, kCurrentVersion,
                                        name, platform::RegistryValue::String(data));
      }
    }
    Detected found = Detect(setup, true);
    EXPECT_EQ(found.programFiles, expected) << value;
    EXPECT_EQ(found.commonFiles, expected + "\\Common Files") << value;
  }
}

TEST(DetectProgramFiles, ARegistryFolderThatIsGoneGivesNone) {
  auto profile = sim::MakeProfile(WindowsVersion::Windows98);
  SetupFixture setup(profile);
  setup.computer.SetRegistryValue(platform::RegistryRoot::LocalMachine, kCurrentVersion,
                                  "ProgramFilesDir", platform::RegistryValue::String("C:\\Gone"));
  EXPECT_EQ(Detect(setup, false).programFiles, "");
}

// The whole start-up on 64-bit Windows 7: the classic window's load finds
// the 64-bit Program Files before it replaces the folder keywords.
TEST(ClassicWindowLoad, A64BitPackageNamesThe64BitProgramFiles) {
  for (bool registryKnowsIt : {true, false}) {
    SetupFixture setup(sim::MakeProfile(WindowsVersion::Windows7, Bitness::Bits64));
    if (!registryKnowsIt) {
      ASSERT_TRUE(setup.computer.registry().DeleteValue(platform::RegistryRoot::LocalMachine,
                                                        kCurrentVersion, "ProgramFilesDir", kWrite64));
    }
    setup.WriteDefinition(testing::MinimalDefinition(
        {"INSTALLAS64BIT:1", "INITIALBASEPATH:<&H26>", "COMMON:<&H2B>\\Shared"}));
    EXPECT_EQ(setup.Ends([&] { StartSetup(setup.run); }), 0u);
    const DefinitionFile& file = setup.run.definition;
    EXPECT_EQ(file.Line(5), "INITIALBASEPATH:C:\\Program Files") << registryKnowsIt;
    EXPECT_EQ(file.Line(6), "COMMON:C:\\Program Files\\Common Files\\Shared") << registryKnowsIt;
    EXPECT_EQ(file.Line(11), "app.exe<TO><PROGRAMFOLDER>\\app.exe");
    EXPECT_EQ(setup.run.state.settings.program.InitialBasePath, "C:\\Program Files");
  }
}

}  // namespace
}  // namespace zeb
