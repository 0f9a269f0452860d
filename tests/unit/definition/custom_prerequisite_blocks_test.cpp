// The CUSTOMPREREQUISITE: blocks of <PREREQUISITES>: their keys, tables,
// registry entries, Windows conditions and limits.
#include "definition/custom_prerequisite_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "settings_fixture.h"

namespace zeb {
namespace {

using testing::SettingsFixture;

std::string Prerequisites(std::initializer_list<std::string_view> lines) {
  return testing::MinimalDefinition() + testing::SectionText("PREREQUISITES", lines);
}

const std::vector<CustomPrerequisite>& Parsed(SettingsFixture& setup,
                                              std::initializer_list<std::string_view> lines) {
  return setup.Parse(Prerequisites(lines)).settings.requirements.CustomPrerequisites;
}

TEST(CustomPrerequisiteBlocks, EveryKeyFillsItsFieldInTheCaseItWasWritten) {
  SettingsFixture setup;
  const auto& read = Parsed(setup, {
                                       "CUSTOMPREREQUISITE: My Runtime 2.0",
                                       "specialflag:1",
                                       "NOINSTALLOS:95,98",
                                       "MODETOUSE:1",
                                       "RUNCHECKEXE:check.exe /quiet",
                                       "REQUIRES:Other Thing",
                                       "FILE:C:\\rt.dll>=2.0",
                                       "REGISTRYVIEW:2",
                                       "SYSFOLDERMODE:0",
                                       "ACTIONTOTAKE:3",
                                       "IUNAME:RT20",
                                       "IUNAME64:RT20x64",
                                       "IUFILE:ZEB Setup",
                                       "IULONGERWAIT:1",
                                       "RUNFILE:rt\\setup.exe /q",
                                       "RUNFILENOW:1",
                                       "WEBPAGE:http://example.com/rt",
                                       "WEBPAGE64:http://example.com/rt64",
                                       "/CUSTOMPREREQUISITE",
                                   });
  ASSERT_EQ(read.size(), 1u);
  const CustomPrerequisite& p = read[0];
  EXPECT_EQ(p.Name, " My Runtime 2.0");
  EXPECT_EQ(p.SpecialFlag, 1);
  EXPECT_EQ(p.NoInstallOs, "95,98");
  EXPECT_EQ(p.ModeToUse, 1);
  EXPECT_EQ(p.RunCheckExe, std::vector<std::string>{"check.exe /quiet"});
  EXPECT_EQ(p.Requires, std::vector<std::string>{"Other Thing"});
  EXPECT_EQ(p.File, std::vector<std::string>{"C:\\rt.dll>=2.0"});
  EXPECT_EQ(p.RegistryView, 2);
  EXPECT_EQ(p.SysFolderMode, 0);
  EXPECT_EQ(p.ActionToTake, 3);
  EXPECT_EQ(p.IuName, "RT20");
  EXPECT_EQ(p.IuName64, "RT20x64");
  EXPECT_EQ(p.IuFile, "ZEB Setup");
  EXPECT_TRUE(p.IuLongerWait);
  EXPECT_EQ(p.RunFile, "rt\\setup.exe /q");
  EXPECT_TRUE(p.RunFileNow);
  EXPECT_EQ(p.Webpage, "http://example.com/rt");
  EXPECT_EQ(p.Webpage64, "http://example.com/rt64");
}

TEST(CustomPrerequisiteBlocks, DefaultsAndTheKeysThatMustStartTheLine) {
  SettingsFixture setup;
  const auto& read = Parsed(setup, {
                                       "CUSTOMPREREQUISITE:Plain",
                                       "IUFILE:http://example.com/list.dat",  // not a FILE: entry
                                       "RUNFILE:a.exe",  // not a FILE: entry either
                                       "/CUSTOMPREREQUISITE",
                                   });
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(read[0].File.empty());
  EXPECT_EQ(read[0].SysFolderMode, 1);
  EXPECT_EQ(read[0].ModeToUse, 0);
  EXPECT_EQ(read[0].ActionToTake, 0);
  EXPECT_FALSE(read[0].Failed);
}

TEST(CustomPrerequisiteBlocks, RegistryEntriesAsTable) {
  struct Case {
    const char* line;
    PrerequisiteRegistryCheck expected;
  };
  const Case cases[] = {
      {"REGISTRY:HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor",
       {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor", std::nullopt, "STRING", std::nullopt}},
      {"REGISTRY:HKEY_CURRENT_USER\\Software\\V<VALUE>Path",
       {"HKEY_CURRENT_USER\\Software\\V", "Path", "STRING", std::nullopt}},
      {"REGISTRY:HKEY_CURRENT_USER\\Software\\V <value> Version <if>>=1.5",
       {"HKEY_CURRENT_USER\\Software\\V ", " Version ", "STRING", ">=1.5"}},
      {"REGISTRY:HKLM\\S<VALUE>Count<TYPE>DWORD<IF>!=0", {"HKLM\\S", "Count", "DWORD", "!=0"}},
      {"REGISTRY:HKLM\\S<VALUE>(Default)<IF>Yes", {"HKLM\\S", "", "STRING", "Yes"}},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    const auto& read = Parsed(setup, {"CUSTOMPREREQUISITE:R", c.line, "/CUSTOMPREREQUISITE"});
    ASSERT_EQ(read.size(), 1u) << c.line;
    ASSERT_EQ(read[0].Registry.size(), 1u) << c.line;
    EXPECT_EQ(read[0].Registry[0], c.expected) << c.line;
  }
}

TEST(CustomPrerequisiteBlocks, RunFile64ReplacesRunFileOnlyOn64BitWindows) {
  for (bool is64 : {false, true}) {
    SettingsFixture setup;
    setup.run.state.facts.Is64BitWindows = is64;
    const auto& read = Parsed(setup, {"CUSTOMPREREQUISITE:R", "RUNFILE64:b64.exe", "RUNFILE:b.exe",
                                      "/CUSTOMPREREQUISITE"});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].RunFile, is64 ? "b64.exe" : "b.exe");
  }
}

TEST(CustomPrerequisiteBlocks, ConditionsHideLinesFromOtherWindowsVersions) {
  SettingsFixture setup;
  // Windows XP, as start-up measured it.
  setup.run.state.facts.OsMajor = 5;
  setup.run.state.facts.OsMinor = 1;
  setup.run.state.facts.OsPlatform = 2;
  const auto& read = Parsed(setup, {
                                       "CUSTOMPREREQUISITE:R",
                                       "IFCONDITION: OS-VISTA, OS-7",
                                       "FILE:C:\\vista.dll",
                                       "/IFCONDITION",
                                       "IFCONDITION:OS-XP",
                                       "FILE:C:\\xp.dll",
                                       "/IFCONDITION",
                                       "FILE:C:\\all.dll",
                                       "/CUSTOMPREREQUISITE",
                                   });
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].File, (std::vector<std::string>{"C:\\xp.dll", "C:\\all.dll"}));
}

TEST(CustomPrerequisiteBlocks, BlockLinesAreNotReadAsRequirementsAndBlocksKeepTheirOrder) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Prerequisites({
      "CUSTOMPREREQUISITE:First",
      "NOINSTALLOS:ME",
      "RAM:12",
      "/CUSTOMPREREQUISITE",
      "RAM:64M",
      "CUSTOMPREREQUISITE:Second",
      "/CUSTOMPREREQUISITE",
  }));
  const auto& read = state.settings.requirements.CustomPrerequisites;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Name, "First");
  EXPECT_EQ(read[1].Name, "Second");
  EXPECT_EQ(state.settings.requirements.RamRequirement, "64M");
  EXPECT_EQ(state.settings.requirements.ExcludedOsList, "");
}

TEST(CustomPrerequisiteBlocks, AnUnclosedBlockEndsTheRunWithItsErrorBox) {
  // The closing line must come within 100 lines of the opening one.
  std::vector<std::string> far = {"CUSTOMPREREQUISITE:Far"};
  for (int i = 0; i < 100; ++i) far.push_back("FILE:C:\\f" + std::to_string(i % 10) + ".dll");
  far.push_back("/CUSTOMPREREQUISITE");
  std::string farText = testing::MinimalDefinition() + "<PREREQUISITES>\r\n";
  for (const std::string& line : far) farText += line + "\r\n";
  farText += "</PREREQUISITES>\r\n";
  const std::string cases[] = {
      Prerequisites({"CUSTOMPREREQUISITE:Runtime", "FILE:C:\\rt.dll", "RAM:64M"}),
      farText,
  };
  for (const std::string& definition : cases) {
    SettingsFixture setup;
    EXPECT_TRUE(setup.ParseEnds(definition, false).has_value());
    const auto& boxes = setup.computer.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kUnclosedPrerequisiteMessage);
    EXPECT_EQ(boxes[0].caption, "Error");
  }
}

TEST(CustomPrerequisiteBlocks, TooManyBlocksOrEntriesAreTheGenericFailure) {
  std::string blocks = testing::MinimalDefinition() + "<PREREQUISITES>\r\n";
  for (int i = 1; i <= 31; ++i) {
    blocks += "CUSTOMPREREQUISITE:P" + std::to_string(i) + "\r\n/CUSTOMPREREQUISITE\r\n";
  }
  blocks += "</PREREQUISITES>\r\n";
  std::string files = testing::MinimalDefinition() + "<PREREQUISITES>\r\nCUSTOMPREREQUISITE:F\r\n";
  for (int i = 1; i <= 21; ++i) files += "FILE:C:\\f" + std::to_string(i) + ".dll\r\n";
  files += "/CUSTOMPREREQUISITE\r\n</PREREQUISITES>\r\n";
  for (const std::string& definition : {blocks, files}) {
    SettingsFixture setup;
    EXPECT_TRUE(setup.ParseEnds(definition, false).has_value());
    EXPECT_TRUE(setup.Showed(testing::kGenericParserNotice)) << setup.Transcript();
  }
  // Thirty blocks and twenty entries are allowed.
  std::string thirty = testing::MinimalDefinition() + "<PREREQUISITES>\r\n";
  for (int i = 1; i <= 30; ++i) {
    thirty += "CUSTOMPREREQUISITE:P" + std::to_string(i) + "\r\n";
    if (i == 1) {
      for (int f = 1; f <= 20; ++f) thirty += "FILE:C:\\f" + std::to_string(f) + ".dll\r\n";
    }
    thirty += "/CUSTOMPREREQUISITE\r\n";
  }
  thirty += "</PREREQUISITES>\r\n";
  SettingsFixture setup;
  EXPECT_EQ(setup.Parse(thirty).settings.requirements.CustomPrerequisites.size(), 30u);
}

TEST(CustomPrerequisiteBlocks, HashesAreSixtyFourHexadecimalDigits) {
  const std::string hash = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";
  SettingsFixture setup;
  const auto& read = Parsed(setup, {"CUSTOMPREREQUISITE:R", "SHA256: " + hash, "SHA256X64:" + hash,
                                    "/CUSTOMPREREQUISITE"});
  ASSERT_EQ(read.size(), 1u);
  const std::string lower = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
  EXPECT_EQ(read[0].Sha256, lower);
  EXPECT_EQ(read[0].Sha256x64, lower);
  for (const std::string& bad : {hash.substr(1), hash.substr(1) + "G", std::string("")}) {
    SettingsFixture broken;
    EXPECT_TRUE(broken
                    .ParseEnds(Prerequisites({"CUSTOMPREREQUISITE:R", "SHA256:" + bad,
                                              "/CUSTOMPREREQUISITE"}),
                               false)
                    .has_value());
    ASSERT_EQ(broken.computer.MessageBoxes().size(), 1u) << bad;
    EXPECT_EQ(broken.computer.MessageBoxes()[0].text,
              "SHA256: must be the 64 hexadecimal digits of the SHA-256 hash of the component's "
              "installer.");
  }
}

}  // namespace
}  // namespace zeb
