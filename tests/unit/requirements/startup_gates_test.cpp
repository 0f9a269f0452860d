// The gates of the classic window's load, seen as the user and a calling
// program see them: the notice shown, or in a very silent run the short
// form left in zebreturnerror.dat, and the run ended.
#include "requirements/startup_gates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "requirements/system_checks.h"
#include "startup/start_up.h"
#include "../startup/setup_fixture.h"

namespace zeb {
namespace {

using testing::MinimalDefinition;
using testing::SetupFixture;

constexpr std::uint64_t kMega = 1024 * 1024;

const std::string kNotCompatible =
    "This program is not compatible with your version of Windows and cannot be installed.";

// A package whose <PREREQUISITES> holds the lines; `programInfo` and `gui`
// add to the other sections.
std::string Package(std::initializer_list<std::string_view> prerequisites,
                    std::initializer_list<std::string_view> programInfo = {},
                    std::initializer_list<std::string_view> gui = {}) {
  std::string text = MinimalDefinition(programInfo, gui) + "<PREREQUISITES>\r\n";
  for (std::string_view line : prerequisites) text += std::string(line) + "\r\n";
  return text + "</PREREQUISITES>\r\n";
}

// The arguments make a run very silent only for the upgrade types.
std::string VerySilentPackage(std::initializer_list<std::string_view> prerequisites,
                              std::initializer_list<std::string_view> gui = {}) {
  return Package(prerequisites, {"TYPE:APPWITHUPGRADE"}, gui);
}

sim::Profile Computer(std::string arguments = "",
                      sim::WindowsVersion version = sim::WindowsVersion::WindowsXP,
                      sim::Bitness bitness = sim::Bitness::Bits32) {
  sim::Profile profile = sim::MakeProfile(version, bitness);
  profile.commandArguments = std::move(arguments);
  profile.physicalMemory = 512 * kMega;
  profile.availableMemory = 200 * kMega;
  profile.processorMhz = {1000, 1000};
  profile.display = {1024, 768, 16, 96};
  return profile;
}

// The whole program run on the computer; the fixture afterwards.
std::unique_ptr<SetupFixture> RunSetup(const sim::Profile& profile, const std::string& definition) {
  auto setup = std::make_unique<SetupFixture>(profile);
  setup->WriteDefinition(definition);
  EXPECT_EQ(setup->Ends([&] { StartSetup(setup->run); }), 0u);
  return setup;
}

bool ShowedNotice(const SetupFixture& setup, const std::string& text) {
  return setup.Transcript().find(text) != std::string::npos;
}

std::string ReturnError(const SetupFixture& setup) {
  return setup.computer.FileContents(setup.run.state.facts.TempFolder + "\\zebreturnerror.dat")
      .value_or("(none)");
}

// The full settings pass runs only once every gate let the computer pass.
bool PassedTheGates(const SetupFixture& setup) { return !setup.run.state.UninstallerFileName.empty(); }

TEST(StartupGates, AGoodComputerPassesEveryGate) {
  auto setup = RunSetup(Computer(), Package({"RAM:512M", "CPU:2G", "VIDEORES:1024x768",
                                             "VIDEOBIT:16", "NOINSTALLOS:VISTA,7"}));
  EXPECT_TRUE(PassedTheGates(*setup)) << setup->Transcript();
  EXPECT_EQ(setup->run.state.InstallScope, 1);
  EXPECT_TRUE(setup->run.state.facts.IsAdmin);
}

TEST(StartupGates, HardwareRefusalsShowTheirNoticeInThisOrder) {
  struct Case {
    std::initializer_list<std::string_view> prerequisites;
    std::string notice;
  };
  const Case cases[] = {
      {{"RAM:999G", "CPU:9G"},
       "Error: To install this program, your computer must have 999GB of memory (RAM). Your "
       "computer only has 512MB of memory."},
      {{"RAM: 1024m"},
       "Error: To install this program, your computer must have  1024MB of memory (RAM). Your "
       "computer only has 512MB of memory."},
      {{"CPU:2.5G", "VIDEORES:1600x1200"},
       "Error: To install this program, your computer's CPU speed must be at least 2.5 Ghz. Your "
       "computer's CPU speed is 2000 Mhz."},
      {{"VIDEORES:1024x1024", "VIDEOBIT:32"},
       "Error: To install this program, your computer must have a display resolution of at least "
       "1024x1024. Your computer's display resolution is 1024x768."},
      {{"VIDEOBIT:32"},
       "Error: To install this program, your computer must have a display resolution with at "
       "least 32 bits. Your computer's display resolution only has 16 bits."},
  };
  for (const Case& c : cases) {
    auto setup = RunSetup(Computer(), Package(c.prerequisites));
    EXPECT_TRUE(ShowedNotice(*setup, c.notice)) << c.notice << "\n" << setup->Transcript();
    EXPECT_FALSE(PassedTheGates(*setup));
    EXPECT_EQ(ReturnError(*setup), "(none)");
  }
}

TEST(StartupGates, AVerySilentRunLeavesTheShortFormInstead) {
  struct Case {
    std::initializer_list<std::string_view> prerequisites;
    std::string shortForm;
  };
  const Case cases[] = {
      {{"RAM:999G"},
       "Not enough memory (RAM). Your computer must have 999GB of memory (RAM). Your computer only "
       "has 512MB of memory."},
      {{"CPU:2500M"},
       "Not enough CPU speed. Your computer's CPU speed must be at least 2500 Mhz. Your computer's "
       "CPU speed is 2000 Mhz."},
      {{"VIDEORES:1280x768"},
       "Display resolution inadequate. Your computer must have a display resolution of at least "
       "1280x768. Your computer's display resolution is 1024x768."},
      {{"VIDEOBIT:24"},
       "Display color depth inadequate. Your computer must have a display resolution with at least "
       "24 bits. Your computer's display resolution only has 16 bits."},
      {{"NOINSTALLOS:XP"}, "Your version of Windows is not supported."},
  };
  for (const Case& c : cases) {
    auto setup = RunSetup(Computer("/VERYSILENT"), VerySilentPackage(c.prerequisites));
    EXPECT_EQ(ReturnError(*setup), c.shortForm + "\r\n");
    EXPECT_EQ(setup->Transcript().find("Notice1"), std::string::npos) << setup->Transcript();
  }
}

TEST(StartupGates, OtherLanguagesBuildTheNoticeFromTheirCatalogue) {
  struct Case {
    std::initializer_list<std::string_view> prerequisites;
    std::string notice;
  };
  const std::string must = "Fehler: Um dieses Programm zu installieren, benötigt Ihr Computer:";
  const Case cases[] = {
      {{"RAM:999G"}, must + " 999GB RAM (memory)."},
      {{"CPU:3G"}, must + " 3 Ghz CPU."},
      {{"VIDEORES:1280x800"}, must + " 1280x800 Bildschirmauflösung"},
      {{"VIDEOBIT:32"}, must + " 0x0x32 Bildschirmauflösung"},
  };
  for (const Case& c : cases) {
    auto setup = RunSetup(Computer(), Package(c.prerequisites, {}, {"USELANGUAGE:GERMAN"}));
    EXPECT_TRUE(ShowedNotice(*setup, c.notice)) << c.notice << "\n" << setup->Transcript();
  }
}

TEST(StartupGates, BypassChecksSkipsTheSystemListAndTheHardware) {
  auto setup = RunSetup(Computer("/bypasschecks"),
                        Package({"NOINSTALLOS:XP", "RAM:999G", "CPU:99G", "VIDEOBIT:32"}));
  EXPECT_TRUE(PassedTheGates(*setup)) << setup->Transcript();
}

TEST(StartupGates, DiagAloneSkipsTheHardwareAndAdministratorRefusals) {
  sim::Profile profile = Computer("/diag");
  profile.isAdministrator = false;
  auto setup = RunSetup(profile, Package({"RAM:999G", "VIDEOBIT:32"}));
  EXPECT_TRUE(PassedTheGates(*setup)) << setup->Transcript();
  EXPECT_EQ(setup->run.state.MemoryTotalText, "512M");  // measured all the same

  // Only the whole argument text counts.
  auto notAlone = RunSetup(Computer("/DIAG /SILENT"), Package({"RAM:999G"}));
  EXPECT_FALSE(PassedTheGates(*notAlone));
}

TEST(StartupGates, TheOsListRefusesListedSystemsAndItanium) {
  struct Case {
    sim::WindowsVersion version;
    const char* list;
    const char* architecture;  // PROCESSOR_ARCHITECTURE, or nothing
    bool refused;
  };
  const Case cases[] = {
      {sim::WindowsVersion::WindowsXP, "NOINSTALLOS:XP", nullptr, true},
      {sim::WindowsVersion::WindowsXP, "NOINSTALLOS:98,ME", nullptr, false},
      {sim::WindowsVersion::Windows98, "NOINSTALLOS:98,ME", nullptr, true},
      {sim::WindowsVersion::WindowsXP, "NOINSTALLOS:95", "IA64", true},
      {sim::WindowsVersion::WindowsXP, "NOINSTALLOS:", "IA64", false},  // only with a list
  };
  for (const Case& c : cases) {
    sim::Profile profile = Computer("", c.version);
    if (c.architecture) profile.environment["PROCESSOR_ARCHITECTURE"] = c.architecture;
    auto setup = RunSetup(profile, Package({c.list}));
    EXPECT_EQ(ShowedNotice(*setup, kNotCompatible), c.refused) << c.list << setup->Transcript();
    EXPECT_EQ(PassedTheGates(*setup), !c.refused) << c.list;
  }
}

TEST(StartupGates, ASixtyFourBitPackageRefusesThirtyTwoBitWindows) {
  auto on32 = RunSetup(Computer(), Package({}, {"INSTALLAS64BIT:1"}));
  EXPECT_TRUE(ShowedNotice(*on32, kNotCompatible)) << on32->Transcript();

  auto on64 = RunSetup(Computer("", sim::WindowsVersion::Windows7, sim::Bitness::Bits64),
                       Package({}, {"INSTALLAS64BIT:1"}));
  EXPECT_TRUE(PassedTheGates(*on64)) << on64->Transcript();
}

TEST(StartupGates, ANonAdministratorIsRefusedUnlessAllowed) {
  const std::string notAdmin = "ERROR: It appears that you are not an administrator.";
  sim::Profile user = Computer();
  user.isAdministrator = false;

  auto refused = RunSetup(user, Package({}));
  EXPECT_TRUE(ShowedNotice(*refused, notAdmin)) << refused->Transcript();

  user.commandArguments = "/VERYSILENT";
  auto silent = RunSetup(user, VerySilentPackage({}));
  EXPECT_EQ(ReturnError(*silent), "Administrator account required to install this.\r\n");

  user.commandArguments = "";
  auto allowed = RunSetup(user, Package({"ALLOWNONADMIN:1"}));
  EXPECT_FALSE(ShowedNotice(*allowed, notAdmin)) << allowed->Transcript();
  EXPECT_FALSE(allowed->run.state.facts.IsAdmin);
  EXPECT_EQ(allowed->run.state.InstallScope, 2);  // the current user's installation

  auto bypassed = RunSetup(user, Package({"BYPASSADMINCHECK:1"}));
  EXPECT_TRUE(PassedTheGates(*bypassed)) << bypassed->Transcript();
  EXPECT_EQ(bypassed->run.state.InstallScope, 1);

  sim::Profile old = Computer("", sim::WindowsVersion::Windows98);
  old.isAdministrator = false;  // Windows 98 has no rights to speak of
  auto on98 = RunSetup(old, Package({}));
  EXPECT_TRUE(on98->run.state.facts.IsAdmin);
}

TEST(StartupGates, BypassAdminCheckWithAllowNonAdminIsADefinitionErrorEvenVerySilently) {
  auto setup = RunSetup(Computer("/VERYSILENT"),
                        VerySilentPackage({"BYPASSADMINCHECK:1", "ALLOWNONADMIN:1"}));
  EXPECT_TRUE(ShowedNotice(*setup,
                           "ZEBSET.DAT ERROR:You cannot use the BYPASSADMINCHECK:1 setting if you "
                           "also use the ALLOWNONADMIN:1 setting.  If you want to allow a non-admin "
                           "to install, just use the ALLOWNONADMIN:1 setting and remove the "
                           "BYPASSADMINCHECK:1 setting."))
      << setup->Transcript();
  EXPECT_FALSE(PassedTheGates(*setup));
}

// No simulated Windows is older than 95 or newer than 7: the version is
// set as start-up would have read it.
TEST(WindowsVersionGates, RefuseVersionsOutsideTheKnownRange) {
  struct Case {
    int major;
    bool noLimit;
    std::int16_t silentLevel;
    bool refused;
    bool errorBox;
  };
  const Case cases[] = {
      {3, false, 0, true, false},  {3, true, 0, true, false},   {4, false, 0, false, false},
      {6, false, 0, false, false}, {7, false, 0, true, true},   {10, true, 0, false, false},
      {10, false, 2, true, false},
  };
  for (const Case& c : cases) {
    SetupFixture setup;
    setup.run.state.facts.OsMajor = c.major;
    setup.run.state.settings.requirements.NoOsUpperLimit = c.noLimit;
    setup.run.state.SilentLevel = c.silentLevel;
    setup.run.state.facts.TempFolder = "C:\\WINDOWS\\TEMP";
    bool ended = setup.Ends([&] { ApplyWindowsVersionGates(setup.run); }).has_value();
    EXPECT_EQ(ended, c.refused) << c.major;
    EXPECT_EQ(ShowedNotice(setup, kNotCompatible), c.refused && c.silentLevel != 2) << c.major;
    EXPECT_EQ(setup.computer.MessageBoxes().size(), c.errorBox ? 1u : 0u) << c.major;
    if (c.errorBox) {
      EXPECT_EQ(setup.computer.MessageBoxes()[0].caption, "Error");
      EXPECT_EQ(setup.computer.MessageBoxes()[0].text,
                "Your operating system is not supported by this installer version. Please check "
                "with the provider of this program for an update.");
    }
    if (c.silentLevel == 2) {
      EXPECT_EQ(ReturnError(setup), "Your version of Windows is not supported.\r\n");
    }
  }
}

}  // namespace
}  // namespace zeb
