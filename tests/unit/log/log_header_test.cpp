// The header of the installation log on computers of every kind.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "log_fixture.h"

namespace zeb {
namespace {

using sim::Bitness;
using sim::WindowsVersion;
using testing::Contains;
using testing::Lines;
using testing::MinimalDefinition;
using testing::StartedRun;

// The lines between a heading and the next empty line.
std::string Section(const std::string& log, const std::string& heading) {
  std::size_t start = log.find(heading + "\r\n\r\n");
  if (start == std::string::npos) return "<no " + heading + ">";
  start += heading.size() + 4;
  return log.substr(start, log.find("\r\n\r\n", start) + 2 - start);
}

// The figures measured on the computer, each replaced by "*": their forms
// are checked on their own.
std::string WithoutFigures(const std::string& log) {
  static const std::regex figure(
      "^((Using msvcrt\\.dll version|Video resolution|Video bit depth|CPU speed|Disk space "
      "total \\(.\\)|Disk space free \\(.\\)|Physical memory total|Physical memory free): ).*\r$",
      std::regex::multiline);
  return std::regex_replace(log, figure, "$1*\r");
}

sim::Profile Computer(WindowsVersion version, Bitness bitness = Bitness::Bits32,
                      bool administrator = true) {
  sim::Profile profile = sim::MakeProfile(version, bitness);
  profile.isAdministrator = administrator;
  return profile;
}

TEST(LogHeader, AnInstallationOnWindowsXp) {
  StartedRun setup;
  setup.run.state.facts.IsAdmin = true;
  setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
  EXPECT_EQ(WithoutFigures(setup.Header(0)),
            Lines({"INSTALLATION LOG FILE FOR Test App 1.0",
                   "(Created by ZEB Setup v1.0)",
                   "",
                   "Date and time log file started: 6/15/2010 10:30:00 AM",
                   "Using msvcrt.dll version: *",
                   "",
                   "Not using the main setup bootstrapper!",
                   "WARNING: Not using the bootstrapper may cause incorrect or inconsistent "
                   "operation, particularly on Windows 7/Vista/2008!",
                   "",
                   "**PRELIMINARY INFO**",
                   "",
                   "Uninstall Support: ENABLED",
                   "Installation Type: Application",
                   "GUI Type: WIZARD1",
                   "Installation Source: C:\\Setup",
                   "Installation Destination: C:\\Program Files\\Test App",
                   "",
                   "**WINDOWS & USER INFO**",
                   "",
                   "OS Version: 5.1.2600 Service Pack 3 (SP3)",
                   "NT-Based OS: YES",
                   "Admin account: True",
                   "Running Under 64-Bit Windows: No",
                   "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: YES",
                   "Windows folder detected: C:\\WINDOWS",
                   "System folder detected: C:\\WINDOWS\\system32",
                   "Program Files folder detected: C:\\Program Files",
                   "",
                   "**HARDWARE & SOFTWARE INFO**",
                   "",
                   "Video resolution: *",
                   "Video bit depth: *",
                   "CPU speed: *",
                   "Disk space total (C): *",
                   "Disk space free (C): *",
                   "Physical memory total: *",
                   "Physical memory free: *",
                   "",
                   "**PROGRAM INSTALLATION**",
                   "",
                   "6/15/2010 10:30:00 AM - BEGIN Program Installation",
                   ""}));
}

struct ComputerCase {
  const char* name;
  WindowsVersion version;
  Bitness bitness;
  bool administrator;
  std::string windowsInfo;  // the lines of "**WINDOWS & USER INFO**"
};

TEST(LogHeader, WindowsAndUserInfoOnEachComputer) {
  const ComputerCase cases[] = {
      {"Windows 98 SE", WindowsVersion::Windows98SE, Bitness::Bits32, true,
       Lines({"OS Version: 4.10.2222 A", "NT-Based OS: NO", "Admin account: N/A",
              "Running Under 64-Bit Windows: No",
              "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: YES",
              "Windows folder detected: C:\\WINDOWS", "System folder detected: C:\\WINDOWS\\SYSTEM",
              "Program Files folder detected: C:\\Program Files"})},
      {"Windows XP, not an administrator", WindowsVersion::WindowsXP, Bitness::Bits32, false,
       Lines({"OS Version: 5.1.2600 Service Pack 3 (SP3)", "NT-Based OS: YES",
              "Admin account: False", "THIS IS A NON-ADMIN INSTALL!",
              "Running Under 64-Bit Windows: No",
              "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: YES",
              "Windows folder detected: C:\\WINDOWS",
              "System folder detected: C:\\WINDOWS\\system32",
              "Program Files folder detected: C:\\Program Files"})},
      {"Windows XP x64", WindowsVersion::WindowsXPx64, Bitness::Bits64, true,
       Lines({"OS Version: 5.2.3790 Service Pack 2 (SP2)", "NT-Based OS: YES",
              "Admin account: True", "Running Under 64-Bit Windows: Yes",
              "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: YES",
              "Windows folder detected: C:\\WINDOWS",
              "System folder detected (64-bit): C:\\WINDOWS\\system32",
              "System folder detected (32-bit): C:\\WINDOWS\\SysWOW64",
              "Program Files folder detected: C:\\Program Files (x86)"})},
      {"Windows Vista, 32-bit", WindowsVersion::Vista, Bitness::Bits32, true,
       Lines({"OS Version: 6.0.6002 Service Pack 2 (SP2)", "NT-Based OS: YES",
              "Admin account: True", "Running Under 64-Bit Windows: No",
              "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: YES",
              "Windows folder detected: C:\\Windows",
              "System folder detected: C:\\Windows\\system32",
              "Program Files folder detected: C:\\Program Files"})},
      {"Windows 7, 64-bit, not an administrator", WindowsVersion::Windows7, Bitness::Bits64, false,
       Lines({"OS Version: 6.1.7601 Service Pack 1 (SP1)", "NT-Based OS: YES",
              "Admin account: False", "THIS IS A NON-ADMIN INSTALL!",
              "Running Under 64-Bit Windows: Yes",
              "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: YES",
              "Windows folder detected: C:\\Windows",
              "System folder detected (64-bit): C:\\Windows\\system32",
              "System folder detected (32-bit): C:\\Windows\\SysWOW64",
              "Program Files folder detected: C:\\Program Files (x86)"})},
  };
  for (const ComputerCase& c : cases) {
    // A user who is not an administrator may install this package.
    StartedRun setup(Computer(c.version, c.bitness, c.administrator),
                     MinimalDefinition() + "<PREREQUISITES>\r\nALLOWNONADMIN:1\r\n</PREREQUISITES>\r\n");
    setup.run.state.facts.IsAdmin = c.administrator;
    setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
    EXPECT_EQ(Section(setup.Header(0), "**WINDOWS & USER INFO**"), c.windowsInfo) << c.name;
  }
}

TEST(LogHeader, OsLineForms) {
  struct Case {
    int major, minor, build;
    const char* servicePack;
    int spMajor, spMinor;
    const char* line;
  };
  const Case cases[] = {
      {4, 10, 2222, " A ", 0, 0, "OS Version: 4.10.2222 A"},
      {4, 0, 1381, "Service Pack 6", 6, 0, "OS Version: 4.0.1381 Service Pack 6"},
      {5, 1, 2600, "Service Pack 3", 3, 0, "OS Version: 5.1.2600 Service Pack 3 (SP3)"},
      {5, 0, 2195, "Service Pack 4", 4, 1, "OS Version: 5.0.2195 Service Pack 4 (SP4.1)"},
      // No service pack: a blank for the empty text, then the blank before "(RTM)".
      {6, 1, 7600, "", 0, 0, "OS Version: 6.1.7600  (RTM)"},
  };
  for (const Case& c : cases) {
    RunState state;
    state.facts.OsMajor = c.major;
    state.facts.OsMinor = c.minor;
    state.facts.OsBuild = c.build;
    state.facts.OsServicePackText = c.servicePack;
    state.facts.OsServicePackMajor = static_cast<std::int16_t>(c.spMajor);
    state.facts.OsServicePackMinor = static_cast<std::int16_t>(c.spMinor);
    EXPECT_EQ(OsVersionLine(state), c.line);
  }
}

TEST(LogHeader, HowTheRunWasStarted) {
  struct Case {
    const char* arguments;
    std::int16_t silentLevel;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const std::string noBootstrapper = "Not using the main setup bootstrapper!\r\nWARNING: ";
  const Case cases[] = {
      {"/BS", 0, {}, {noBootstrapper, "SILENT INSTALL!", "Internet Update", "patch setup stub"}},
      {"/iu /bs", 0, {"\r\nStarted by the ZEB Setup Internet Update Module\r\n**PRELIMINARY"}, {}},
      {"/PS /BS", 0, {"\r\nRun via the patch setup stub\r\n\r\n**PRELIMINARY"}, {noBootstrapper}},
      {"/SILENT", 1,
       {"2008!\r\n\r\nSILENT INSTALL!\r\n\r\n**PRELIMINARY INFO**\r\n\r\n"},
       {"VERY SILENT"}},
      {"/VERYSILENT /BS", 2, {"\r\n\r\nVERY SILENT INSTALL!\r\n\r\n**PRELIMINARY"}, {}},
  };
  for (const Case& c : cases) {
    StartedRun setup;
    SetCommandArguments(setup.run.state, c.arguments);
    setup.run.state.SilentLevel = c.silentLevel;
    std::string log = setup.Header(0);
    for (const std::string& part : c.present) EXPECT_TRUE(Contains(log, part)) << c.arguments << log;
    for (const std::string& part : c.absent) EXPECT_FALSE(Contains(log, part)) << c.arguments << log;
  }
}

TEST(LogHeader, PreliminaryInfoOfUpgradesPatchesAndWizards) {
  StartedRun upgrade;
  RunState& state = upgrade.run.state;
  state.settings.program.DeclaredInstallType = kApplicationWithUpgradeSupport;
  state.InstallType = kPatch;
  state.FoundVersionName = "Test App 0.9";
  state.FoundProgramFolder = "C:\\Program Files\\Test App";
  state.settings.gui.Wizard5Style = true;
  state.settings.gui.WizardLeftImage = "C:\\SETUP\\LEFT.BMP";
  state.UninstallerFileName.clear();
  EXPECT_EQ(Section(upgrade.Header(0), "**PRELIMINARY INFO**"),
            Lines({"Uninstall Support: DISABLED", "Installation Type: ApplicationWithUpgradeSupport",
                   "Upgrade Version FOUND: Test App 0.9",
                   "Upgrade Version location: C:\\Program Files\\Test App", "GUI Type: WIZARD5",
                   "Wizard Left Image: C:\\SETUP\\LEFT.BMP", "Installation Source: C:\\Setup",
                   "Installation Destination: "}));

  StartedRun patch;
  patch.run.state.settings.program.DeclaredInstallType = kPatch;
  patch.run.state.InstallType = kPatch;
  patch.run.state.FoundVersionName = "Test App 1.0";
  patch.run.state.settings.gui.WizardSmallImage = "C:\\SETUP\\SMALL.BMP";
  std::string log = patch.Header(0);
  EXPECT_TRUE(Contains(log, "\r\nPatch Version FOUND: Test App 1.0\r\nPatch Version location: \r\n"));
  EXPECT_TRUE(Contains(log, "\r\nGUI Type: WIZARD1\r\nWizard Small Image: C:\\SETUP\\SMALL.BMP\r\n"));

  StartedRun nothingFound;
  nothingFound.run.state.settings.program.DeclaredInstallType = kUpgradeOnly;
  nothingFound.run.state.InstallType = kApplication;
  EXPECT_TRUE(Contains(nothingFound.Header(0), "\r\nNO VERSIONS FOUND FOR UPGRADING\r\nGUI Type: "));
}

TEST(LogHeader, WindowsInfoFollowsTheSettings) {
  StartedRun setup(Computer(WindowsVersion::Windows7, Bitness::Bits64));
  RunState& state = setup.run.state;
  state.settings.requirements.BypassAdminCheck = true;
  state.settings.requirements.ExcludedOsList = "all32bit";
  state.settings.requirements.RequireElevatedAdmin = true;
  state.ProgramFilesFolder.clear();
  setup.run.destination.DriveProgramFiles = "D:\\Program Files";
  std::string info = Section(setup.Header(0), "**WINDOWS & USER INFO**");
  EXPECT_TRUE(Contains(info, "\r\nAdmin account: Unknown\r\nRunning Under 64-Bit Windows: Yes\r\n"
                             "THIS IS A 64-BIT OS ONLY INSTALL!\r\n"
                             "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: YES\r\n"))
      << info;
  EXPECT_TRUE(Contains(info, "\r\nProgram Files folder detected: D:\\Program Files\r\n")) << info;

  setup.run.destination.DriveProgramFiles.clear();
  info = Section(setup.Header(0), "**WINDOWS & USER INFO**");
  EXPECT_TRUE(Contains(info, "\r\nProgram Files folder detected: None detected.\r\n")) << info;
}

TEST(LogHeader, HardwareLinesHaveTheirForms) {
  StartedRun setup;
  setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";
  std::string hardware = Section(setup.Header(0), "**HARDWARE & SOFTWARE INFO**");
  static const std::regex form(
      "Video resolution: [0-9]+x[0-9]+\r\n"
      "Video bit depth: ([1-9][0-9]*|Unknown)\r\n"
      "CPU speed: ([0-9]+ Mhz|Unknown)\r\n"
      "Disk space total \\(C\\): [^\r]*\r\n"
      "Disk space free \\(C\\): [^\r]*\r\n"
      "Physical memory total: [^\r]*\r\n"
      "Physical memory free: [^\r]*\r\n");
  EXPECT_TRUE(std::regex_match(hardware, form)) << hardware;
}

TEST(LogHeader, HardwareLinesShowTheComputersFigures) {
  constexpr std::uint64_t kMegabyte = 1024 * 1024;
  sim::Profile profile = sim::MakeProfile(WindowsVersion::WindowsXP);
  profile.physicalMemory = 511 * kMegabyte + 1000 * 1024;  // 511.98M, installed as 512M
  profile.availableMemory = 300 * kMegabyte + kMegabyte / 2;
  profile.processorMhz = {1200, 1200};
  profile.display = {1280, 1024, 16, 96};
  for (sim::DriveSpec& drive : profile.drives) {
    if (drive.letter != 'C') continue;
    drive.totalBytes = 40ull * 1024 * kMegabyte;
    drive.freeBytes = 12 * 1024 * kMegabyte + 350 * kMegabyte;  // 12.341...G
  }
  StartedRun setup(profile);
  setup.computer.AddFile(setup.run.state.facts.SystemFolder + "\\msvcrt.dll", "MZ");
  platform::VersionInfo version;
  version.hasFixedInfo = true;
  version.fileVersionMS = (7u << 16) | 0;
  version.fileVersionLS = (2600u << 16) | 5512;
  setup.computer.SetVersionInfo(setup.run.state.facts.SystemFolder + "\\msvcrt.dll", version);
  setup.run.destination.ProgramPath = "C:\\Program Files\\Test App";

  std::string header = setup.Header(0);
  EXPECT_TRUE(Contains(header, "\r\nUsing msvcrt.dll version: 7.0.2600.5512\r\n")) << header;
  EXPECT_EQ(Section(header, "**HARDWARE & SOFTWARE INFO**"),
            Lines({"Video resolution: 1280x1024", "Video bit depth: 16", "CPU speed: 2400 Mhz",
                   "Disk space total (C): 40G", "Disk space free (C): 12.34G",
                   "Physical memory total: 512M", "Physical memory free: 300M"}));
}

TEST(LogHeader, FiguresThatCannotBeMeasuredReadUnknown) {
  // No colour depth and no processor speed the system reports.
  sim::Profile profile = sim::MakeProfile(WindowsVersion::WindowsXP);
  profile.display.bitsPerPixel = 0;
  profile.processorMhz.clear();
  StartedRun setup(profile);
  std::string hardware = Section(setup.Header(0), "**HARDWARE & SOFTWARE INFO**");
  EXPECT_TRUE(Contains(hardware, "\r\nVideo bit depth: Unknown\r\nCPU speed: Unknown\r\n")) << hardware;
}

TEST(LogHeader, ARequirementAbortHasNoClosingBlock) {
  StartedRun setup;
  LogRequirementAbort(setup.run, "A required component is missing.");
  std::string log = setup.LogText();
  EXPECT_TRUE(log.starts_with("INSTALLATION LOG FILE FOR Test App 1.0\r\n")) << log;
  EXPECT_TRUE(log.ends_with("Physical memory free: " + setup.run.state.MemoryFreeText +
                            "\r\n\r\nA required component is missing.\r\n"))
      << log;
  EXPECT_FALSE(Contains(log, "**PROGRAM INSTALLATION**"));
  EXPECT_FALSE(LogIsOpen(setup.run));
}

}  // namespace
}  // namespace zeb
