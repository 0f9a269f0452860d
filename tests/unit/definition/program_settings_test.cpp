// <PROGRAMINFO>, the defaults every pass restores, the after-section steps
// and the parser errors of the program settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definition/program_info.h"
#include "settings_fixture.h"

namespace zeb {
namespace {

using testing::DefinitionText;
using testing::kGenericParserNotice;
using testing::MinimalDefinition;
using testing::ProfileWithArguments;
using testing::SettingsFixture;

// A package whose <PROGRAMINFO> holds exactly the lines, and one file.
std::string ProgramInfo(std::initializer_list<std::string_view> lines) {
  return testing::SectionText("PROGRAMINFO", lines) +
         DefinitionText({"<INSTALL>", "app.exe<TO><PROGRAMFOLDER>\\app.exe", "</INSTALL>"});
}

TEST(ProgramInfo, NameAndVersionKeepTheirBlanksAndMustStartTheLine) {
  struct Case {
    std::initializer_list<std::string_view> lines;
    std::string name;
    std::string suffix;
  };
  const Case cases[] = {
      {{"NAME:  Two Blanks", "VERSION:2.0"}, "  Two Blanks", " 2.0"},
      {{"   NAME:Indented", "  VERSION:  3"}, "Indented", "   3"},
      {{"NAME:App", "VERSION:"}, "App", ""},
      {{"NAME:App", "VERSION:   "}, "App", ""},
      {{"NAME:App", "MYVERSION:9"}, "App", ""},
      {{"NAME:First", "NAME:Last"}, "Last", ""},
      {{"XNAME:Not a name"}, "", ""},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(ProgramInfo(c.lines), false);
    EXPECT_EQ(state.settings.program.ProgramName, c.name) << *c.lines.begin();
    EXPECT_EQ(state.settings.program.ProgramVersionSuffix, c.suffix) << *c.lines.begin();
  }
}

TEST(ProgramInfo, InitialFolderAndBasePathLoseOneBackslash) {
  struct Case {
    const char* line;
    std::string folder;
    std::string basePath;
  };
  const Case cases[] = {
      {"INITIALFOLDER:\\Tools\\App", "Tools\\App", ""},
      {"INITIALFOLDER:\\\\Server\\App", "\\Server\\App", ""},
      {"INITIALFOLDER:Tools", "Tools", ""},
      {"INITIALBASEPATH:D:\\", "", "D:"},
      {"INITIALBASEPATH:C:\\Apps\\\\", "", "C:\\Apps\\"},
      {"INITIALBASEPATH:C:\\Apps", "", "C:\\Apps"},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(MinimalDefinition({c.line}));
    EXPECT_EQ(state.settings.program.InitialFolder, c.folder) << c.line;
    EXPECT_EQ(state.settings.program.InitialBasePath, c.basePath) << c.line;
  }
}

TEST(ProgramInfo, TypeKeywordsInAnyCaseButUntrimmed) {
  struct Case {
    const char* line;
    const char* type;
  };
  const Case cases[] = {
      {"TYPE:upgradeonly", kUpgradeOnly},
      {"TYPE:AppWithUpgrade", kApplicationWithUpgradeSupport},
      {"TYPE:PATCH", kPatch},
      {"TYPE: PATCH", kApplication},
      {"TYPE:Installer", kApplication},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(MinimalDefinition({c.line}), false);
    EXPECT_EQ(state.InstallType, c.type) << c.line;
    EXPECT_EQ(state.settings.program.DeclaredInstallType, c.type) << c.line;
  }
}

TEST(ProgramInfo, UpgradeFolderModeOutsideOneToThreeIsOne) {
  struct Case {
    const char* value;
    std::int16_t mode;
  };
  const Case cases[] = {{"2", 2}, {"3", 3}, {"7", 1}, {"0", 1}, {"-2", 1},
                        {"2.5", 2}, {"3.5", 1}, {"none", 1}};
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(MinimalDefinition({std::string("UPGRADEFOLDERMODE:") + c.value}));
    EXPECT_EQ(state.settings.program.UpgradeFolderMode, c.mode) << c.value;
  }
}

TEST(ProgramInfo, UpgradeTargetsShareOneTableInFileOrder) {
  SettingsFixture setup;
  RunState& state = setup.Parse(MinimalDefinition({
      "PATCHTHIS:  Old App 0.9  ",
      "UPGRADETHIS:My App 1.0<RUN>\\bin\\app.exe",
      "UPGRADETHIS: Plain Name ",
      "upgradethis:Lower<run> \\\\server\\share\\up.exe ",
      "UPGRADETHIS:Relative <RUN> tools\\up.exe",
  }));
  const std::vector<std::string> names = {"Old App 0.9", "My App 1.0", "Plain Name", "Lower",
                                          "Relative"};
  const std::vector<std::string> programs = {"", "bin\\app.exe", "", "\\\\server\\share\\up.exe",
                                             "tools\\up.exe"};
  EXPECT_EQ(state.settings.program.UpgradeTargetNames, names);
  EXPECT_EQ(state.settings.program.UpgradeTargetPrograms, programs);
  EXPECT_EQ(state.settings.program.UpgradeTargetCount, 5);
}

TEST(ProgramInfo, AHundredUpgradeTargetsFitAndOneMoreEndsTheRun) {
  for (int count : {100, 101}) {
    std::string lines;
    for (int n = 1; n <= count; ++n) {
      lines += (n % 2 ? "PATCHTHIS:Old " : "UPGRADETHIS:Old ") + std::to_string(n) + "\r\n";
    }
    SettingsFixture setup;
    auto ended = setup.ParseEnds("<PROGRAMINFO>\r\nNAME:App\r\n" + lines +
                                 "</PROGRAMINFO>\r\n<INSTALL>\r\na<TO>b\r\n</INSTALL>\r\n");
    if (count == 100) {
      EXPECT_FALSE(ended);
      EXPECT_EQ(setup.run.state.settings.program.UpgradeTargetCount, 100);
      EXPECT_EQ(setup.run.state.settings.program.UpgradeTargetNames.back(), "Old 100");
    } else {
      EXPECT_EQ(ended, 0u);
      EXPECT_TRUE(setup.Showed(kGenericParserNotice)) << setup.Transcript();
    }
  }
}

TEST(ProgramInfo, SixtyFourBitSwitchesFollowTheLineOrder) {
  struct Case {
    std::initializer_list<std::string_view> lines;
    bool installAs64Bit;
    bool registryAs64Bit;
  };
  const Case cases[] = {
      {{"INSTALLAS64BIT:1"}, true, true},
      {{"INSTALLAS64BIT:1", "PROCESSREGISTRYAS64BIT:0"}, true, false},
      {{"PROCESSREGISTRYAS64BIT:0", "INSTALLAS64BIT:1"}, true, true},
      {{"PROCESSREGISTRYAS64BIT:1"}, false, true},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(MinimalDefinition(c.lines));
    EXPECT_EQ(state.settings.program.InstallAs64Bit, c.installAs64Bit) << *c.lines.begin();
    EXPECT_EQ(state.settings.program.ProcessRegistryAs64Bit, c.registryAs64Bit) << *c.lines.begin();
  }
}

TEST(ProgramInfo, FlagsAndTextsAreStored) {
  SettingsFixture setup;
  RunState& state = setup.Parse(MinimalDefinition({
      "PATCHINFO:Fixes the printing.",
      "PATCHNOUNINSTALLLINK:1",
      "NOINSTALL:95,98, ME",
      "UPGRADELEAVEOLD:1",
      "UPGRADELEAVEOLDREGISTRY:&H1",
  }));
  EXPECT_EQ(state.settings.program.PatchInfo, "Fixes the printing.");
  EXPECT_TRUE(state.settings.program.PatchNoUninstallLink);
  EXPECT_EQ(state.settings.requirements.ExcludedOsList, "95,98, ME");
  EXPECT_TRUE(state.settings.program.UpgradeLeaveOld);
  EXPECT_TRUE(state.settings.program.UpgradeLeaveOldRegistry);
  EXPECT_FALSE(state.settings.program.Patch5xFormat);
}

TEST(ProgramInfo, TheFiveXPatchFormatNamesAPatchByItsVersion) {
  struct Case {
    const char* type;
    std::string name;
    std::string suffix;
  };
  const Case cases[] = {{"TYPE:PATCH", "Patch 7", ""},
                        {"TYPE:APPLICATION", "Test App", "  Patch 7"}};
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(
        ProgramInfo({"NAME:Test App", "VERSION: Patch 7 ", c.type, "PATCH5XFORMATFLAG:1"}));
    EXPECT_TRUE(state.settings.program.Patch5xFormat);
    EXPECT_EQ(state.settings.program.ProgramName, c.name) << c.type;
    EXPECT_EQ(state.settings.program.ProgramVersionSuffix, c.suffix) << c.type;
  }
}

TEST(ProgramInfo, SilentSwitchesCountOnlyForPatchesAndUpgrades) {
  struct Case {
    const char* type;
    const char* arguments;
    std::int16_t level;
  };
  const Case cases[] = {
      {"TYPE:APPLICATION", "/SILENT", 0},     {"TYPE:APPLICATION", "/VERYSILENT", 0},
      {"TYPE:PATCH", "/silent", 1},           {"TYPE:APPWITHUPGRADE", "/VERYSILENT", 2},
      {"TYPE:UPGRADEONLY", "/X /VerySilent", 2}, {"TYPE:PATCH", "", 0},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    SetCommandArguments(setup.run.state, c.arguments);
    RunState& state = setup.Parse(MinimalDefinition({c.type}));
    EXPECT_EQ(state.SilentLevel, c.level) << c.type << " " << c.arguments;
  }
}

TEST(SafeProgramName, DropsTheCharactersAFileNameShouldNotCarry) {
  EXPECT_EQ(SafeProgramName("Tool #1 (beta)"), "Tool1beta");
  EXPECT_EQ(SafeProgramName(" @\".<>}{[]()!#$%^&*;:,?/\\'+~`"), "");
  EXPECT_EQ(SafeProgramName("My-App_2\tÉdition=|"), "My-App_2\tÉdition=|");
}

TEST(ProgramInfo, TheFullPassNamesTheUninstallerOrWarnsWithoutOne) {
  struct Case {
    std::initializer_list<std::string_view> lines;
    std::string uninstaller;
    bool warned;
  };
  const Case cases[] = {
      {{}, "Uninstall-TestApp.exe", false},
      {{"UNINSTALLSUPPORT:0"}, "", true},
      {{"UNINSTALLSUPPORT:2"}, "", true},
      {{"UNINSTALLSUPPORT:0", "TYPE:PATCH"}, "", false},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(MinimalDefinition(c.lines));
    EXPECT_EQ(state.UninstallerFileName, c.uninstaller);
    EXPECT_EQ(setup.Showed("No uninstall program was detected"), c.warned) << setup.Transcript();
  }
}

TEST(ParseSettings, EveryPassRestoresTheDefaultsAndKeepsTheRest) {
  SettingsFixture setup;
  RunState& state = setup.run.state;
  state.settings.gui.InterfaceType = "CLASSIC";
  state.settings.program.PatchInfo = "kept";  // not reset: only a line sets it
  auto spoil = [&] {
    state.InstallType = kPatch;
    state.settings.gui.ProgramsCheckVisible = state.settings.gui.DesktopCheckVisible = false;
    state.settings.gui.StartMenuCheckVisible = true;
    state.settings.gui.ProgramsCheckValue = state.settings.gui.DesktopCheckValue =
        state.settings.gui.StartMenuCheckValue = false;
    state.settings.miscellaneous.KeepLogFile = true;
    state.settings.miscellaneous.ShowSuccessful = false;
    state.settings.gui.LanguageSetting = 3;
    state.settings.miscellaneous.AutoKeepExtraFiles = 1;
    state.settings.gui.ShowProgressBar = false;
    state.settings.miscellaneous.ForceShellUpdate = false;
    state.settings.gui.HiResolutionScale = 2;
    state.settings.gui.DisabledLanguages = "FRENCH";
    state.settings.program.UpgradeFolderMode = 3;
    state.settings.program.UninstallSupport = 0;
    state.settings.miscellaneous.OpenProgramChecked =
        state.settings.miscellaneous.OpenReadmeChecked = false;
    state.settings.gui.ShowAboutButton = true;
  };
  spoil();
  setup.WriteDefinition(MinimalDefinition());
  ReadDefinitionFile(setup.run);
  IndexSections(setup.run);
  RestoreSettingDefaults(setup.run, false);
  auto expectDefaults = [&](const char* pass) {
    EXPECT_EQ(state.InstallType, kApplication) << pass;
    EXPECT_TRUE(state.settings.gui.ProgramsCheckVisible && state.settings.gui.DesktopCheckVisible)
        << pass;
    EXPECT_FALSE(state.settings.gui.StartMenuCheckVisible) << pass;
    EXPECT_TRUE(state.settings.gui.ProgramsCheckValue && state.settings.gui.DesktopCheckValue &&
                state.settings.gui.StartMenuCheckValue)
        << pass;
    EXPECT_FALSE(state.settings.miscellaneous.KeepLogFile) << pass;
    EXPECT_TRUE(state.settings.miscellaneous.ShowSuccessful) << pass;
    EXPECT_EQ(state.settings.disclaimer.DisclaimerType, 0) << pass;
    EXPECT_EQ(state.settings.gui.LanguageSetting, 0) << pass;
    EXPECT_EQ(state.settings.miscellaneous.AutoKeepExtraFiles, 0) << pass;
    EXPECT_TRUE(state.settings.gui.ShowProgressBar) << pass;
    EXPECT_TRUE(state.settings.miscellaneous.ForceShellUpdate) << pass;
    EXPECT_EQ(state.settings.gui.HiResolutionScale, 1) << pass;
    EXPECT_EQ(state.settings.gui.DisabledLanguages, "") << pass;
    EXPECT_EQ(state.settings.program.UpgradeFolderMode, 1) << pass;
    EXPECT_EQ(state.UninstallerFileName, "") << pass;
    EXPECT_EQ(state.settings.program.UninstallSupport, 1) << pass;
    EXPECT_TRUE(state.settings.miscellaneous.OpenProgramChecked &&
                state.settings.miscellaneous.OpenReadmeChecked)
        << pass;
    EXPECT_FALSE(state.settings.gui.ShowAboutButton) << pass;
    EXPECT_EQ(state.settings.program.PatchInfo, "kept") << pass;
  };
  expectDefaults("early");
  EXPECT_EQ(state.settings.gui.InterfaceType, "WIZARD1");

  state.settings.gui.InterfaceType = "CLASSIC";
  state.UninstallerFileName = "Uninstall-x.exe";
  spoil();
  RestoreSettingDefaults(setup.run, true);
  expectDefaults("full");
  EXPECT_EQ(state.settings.gui.InterfaceType, "CLASSIC");  // GUITYPE: belongs to the early pass
}

TEST(ParseSettings, ParserErrorsEndTheRunWithTheirNotices) {
  struct Case {
    std::string definition;
    const char* notice;
  };
  const Case cases[] = {
      {"<PROGRAMINFO>\r\n\tNAME:after a tab\r\n</PROGRAMINFO>\r\n<INSTALL>\r\na<TO>b\r\n</INSTALL>\r\n",
       "ZEBset.dat error: You are missing the required NAME statement in the <PROGRAMINFO> "
       "section."},
      {MinimalDefinition({"UNINSTALLSUPPORT:40000"}), kGenericParserNotice},
      {MinimalDefinition({"UPGRADEFOLDERMODE:-32769"}), kGenericParserNotice},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    EXPECT_EQ(setup.ParseEnds(c.definition), 0u) << c.definition;
    EXPECT_TRUE(setup.Showed(c.notice)) << setup.Transcript();
  }
}

TEST(ParseSettings, AMissingNameIsAnErrorOfTheFullPassOnly) {
  std::string definition = ProgramInfo({"VERSION:1.0"});
  SettingsFixture early;
  EXPECT_FALSE(early.ParseEnds(definition, false));
  SettingsFixture full;
  EXPECT_EQ(full.ParseEnds(definition, true), 0u);
}

}  // namespace
}  // namespace zeb
