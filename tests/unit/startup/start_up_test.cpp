// The start-up sequence as a user and a calling program see it: the windows
// shown, the files left and the exit code.
#include "startup/start_up.h"
#include "ui/setup_windows.h"

#include <gtest/gtest.h>

#include "base/text_rules.h"
#include "core/run_control.h"
#include "definition/parse_settings.h"
#include "setup_fixture.h"
#include "ui/fade_welcome.h"

namespace zeb {
namespace {

using testing::MinimalDefinition;
using testing::ProfileWithArguments;
using testing::SetupFixture;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(StartSetup, EveryEndingExitsWithCodeZero) {
  const std::string cases[] = {
      "",                                                     // no definition file
      "<PROGRAMINFO>\r\nNAME:x\r\n</PROGRAMINFO>\r\n",         // no <INSTALL>
      MinimalDefinition(),                                    // a good package
      "<PROGRAMINFO>\r\n</PROGRAMINFO>\r\n<INSTALL>\r\na<TO>b\r\n</INSTALL>\r\n",  // no NAME:
  };
  for (const std::string& definition : cases) {
    SetupFixture setup;
    if (!definition.empty()) setup.WriteDefinition(definition);
    EXPECT_EQ(setup.Ends([&] { StartSetup(setup.run); }), 0u) << definition;
  }
}

TEST(StartSetup, AMissingNameEndsTheFullPassWithError249) {
  SetupFixture setup;
  setup.WriteDefinition(
      "<PROGRAMINFO>\r\n\tNAME:after a tab\r\n</PROGRAMINFO>\r\n<INSTALL>\r\na<TO>b\r\n</INSTALL>\r\n");
  setup.Ends([&] { StartSetup(setup.run); });
  EXPECT_TRUE(Contains(setup.Transcript(), "ZEBset.dat error: You are missing the required NAME "
                                           "statement in the <PROGRAMINFO> section."))
      << setup.Transcript();
}

TEST(StartSetup, APackageWithoutUninstallerWarnsAndGoesOn) {
  SetupFixture setup;
  setup.WriteDefinition(MinimalDefinition({"UNINSTALLSUPPORT:0"}));
  setup.Ends([&] { StartSetup(setup.run); });
  EXPECT_TRUE(Contains(setup.Transcript(), "No uninstall program was detected")) << setup.Transcript();
  EXPECT_TRUE(setup.run.state.UninstallerFileName.empty());
  EXPECT_EQ(setup.run.state.settings.program.ProgramName, "Test App");  // the full pass went on
}

TEST(StartSetup, TheStartUpMessageIsShownUnlessSilent) {
  SetupFixture setup;
  setup.WriteDefinition(
      MinimalDefinition({}, {"MSGONSTARTUP:Hello", "/ENDMSGONSTARTUP"}) +
      "MSGONSTARTUP:Read this first.\r\n  Second line.  \r\n/ENDMSGONSTARTUP\r\n");
  setup.Ends([&] { StartSetup(setup.run); });
  EXPECT_EQ(setup.run.state.settings.gui.StartupMessage, "Read this first.\r\nSecond line.");
  EXPECT_TRUE(Contains(setup.Transcript(), "Read this first.")) << setup.Transcript();
}

TEST(StartSetup, TheSplashFadesThenTheSecondStageRuns) {
  SetupFixture setup;
  setup.WriteDefinition(MinimalDefinition({}, {"SHOWWELCOME:1", "WELCOMEVERSION:1"}));
  EXPECT_EQ(setup.Ends([&] { StartSetup(setup.run); }), 0u);
  std::string transcript = setup.Transcript();
  EXPECT_TRUE(Contains(transcript, "FadeWelcome")) << transcript;
  EXPECT_TRUE(Contains(transcript, "Welcome to")) << transcript;
  EXPECT_TRUE(Contains(transcript, "Test App 1.0")) << transcript;
  // About 1.1 s of colour steps, then 1.5 s before the second stage.
  EXPECT_GE(setup.forms.Now(), 2600);
  EXPECT_EQ(WindowsOf(setup.run).splash->backColor(), toolkit::Color::Rgb(96, 158, 237));
}

TEST(StartSetup, WithoutTheSplashNothingWaits) {
  SetupFixture setup;
  setup.WriteDefinition(MinimalDefinition());
  setup.Ends([&] { StartSetup(setup.run); });
  EXPECT_EQ(setup.forms.Now(), 0);
  EXPECT_FALSE(Contains(setup.Transcript(), "FadeWelcome")) << setup.Transcript();
}

TEST(StartSetup, LongProgramNamesShrinkTheSplashFont) {
  struct Case {
    const char* name;
    double size;
  };
  for (const Case& c : {Case{"Short", 24}, Case{"A name of 24 characters.", 20},
                        Case{"A name of twenty-eight chars", 18},
                        Case{"A program name of thirty-two ch.", 16}}) {
    SetupFixture setup;
    setup.WriteDefinition("<PROGRAMINFO>\r\nNAME:" + std::string(c.name) +
                          "\r\n</PROGRAMINFO>\r\n<GUI>\r\nSHOWWELCOME:1\r\n</GUI>\r\n"
                          "<INSTALL>\r\na<TO>b\r\n</INSTALL>\r\n");
    setup.Ends([&] { StartSetup(setup.run); });
    EXPECT_EQ(WindowsOf(setup.run).splash->lblProgramName.fontSize(), c.size) << c.name;
  }
}

TEST(SilentSwitches, CountOnlyForTheUpgradeAndPatchTypes) {
  struct Case {
    const char* arguments;
    const char* type;
    int level;
  };
  const Case cases[] = {
      {"/SILENT /VERYSILENT", "APPWITHUPGRADE", 2},
      {"/silent", "UPGRADEONLY", 1},
      {"/SILENT", "APPLICATION", 0},
      {"/VERYSILENT", "PATCH", 2},
      {"", "PATCH", 0},
  };
  for (const Case& c : cases) {
    SetupFixture setup(ProfileWithArguments(c.arguments));
    setup.WriteDefinition(MinimalDefinition({std::string("TYPE:") + c.type}));
    setup.Ends([&] { StartSetup(setup.run); });
    EXPECT_EQ(setup.run.state.SilentLevel, c.level) << c.arguments << " " << c.type;
  }
}

TEST(SecondStage, AVerySilentUpgradeWithoutAPreviousVersionLeavesTheReturnFile) {
  SetupFixture setup(ProfileWithArguments("/VERYSILENT"));
  setup.WriteDefinition(MinimalDefinition({"TYPE:UpgradeOnly"}));
  EXPECT_EQ(setup.Ends([&] { StartSetup(setup.run); }), 0u);
  EXPECT_EQ(setup.forms.transcript().Format().find("Notice1"), std::string::npos);
  auto file =
      setup.computer.FileContents(setup.run.state.facts.TempFolder + "\\zebreturnerror.dat");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file,
            "No previous installation could be found to upgrade.  This installation is an upgrade "
            "for prior versions.  One of these prior versions could not be found on your computer "
            "and so thus there is nothing to upgrade.\r\n");
}

TEST(SecondStage, AnInteractiveUpgradeWithoutAPreviousVersionShowsTheNotice) {
  SetupFixture setup;
  setup.WriteDefinition(MinimalDefinition({"TYPE:UPGRADEONLY"}));
  setup.Ends([&] { StartSetup(setup.run); });
  EXPECT_TRUE(Contains(setup.Transcript(), "Error: No previous installation could be found"))
      << setup.Transcript();
}

TEST(SecondStage, ASilentUpgradeCapableRunWithoutAPreviousVersionInstallsNothing) {
  SetupFixture setup(ProfileWithArguments("/SILENT"));
  setup.WriteDefinition(MinimalDefinition({"TYPE:APPWITHUPGRADE"}));
  EXPECT_EQ(setup.Ends([&] { StartSetup(setup.run); }), 0u);
  EXPECT_EQ(setup.run.state.InstallType, kApplication);
  EXPECT_FALSE(setup.run.AFormLoaded);
}

// An interface this version does not have yet is refused with a notice (in
// a very silent run the error-return file), never with a silent end.
TEST(SecondStage, AnInterfaceNotBuiltYetIsRefusedClearly) {
  struct Case {
    const char* name;
    const char* arguments;
    std::string definition;
    const char* told;  // part of the notice or of the error-return file
  };
  const Case cases[] = {
      {"an unknown interface", "", MinimalDefinition({}, {"GUITYPE:FANCY"}),
       "the interface GUITYPE:FANCY"},
  };
  for (const Case& c : cases) {
    SetupFixture setup(ProfileWithArguments(c.arguments));
    setup.WriteDefinition(c.definition);
    setup.Ends([&] { StartSetup(setup.run); });
    const std::string returnFile =
        setup.computer.FileContents(setup.run.state.facts.TempFolder + "\\zebreturnerror.dat")
            .value_or("");
    const std::string told = std::string(c.arguments).empty() ? setup.Transcript() : returnFile;
    EXPECT_TRUE(Contains(told, c.told)) << c.name << "\n" << told;
    EXPECT_TRUE(Contains(told, "Nothing was installed")) << c.name;
  }
}

TEST(FirstStage, TakesTheWindowsVersionAndTheMutex) {
  SetupFixture setup(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64));
  setup.WriteDefinition(MinimalDefinition());
  setup.Ends([&] { StartSetup(setup.run); });
  const RunState& state = setup.run.state;
  EXPECT_EQ(state.facts.OsMajor, 6);
  EXPECT_EQ(state.facts.OsMinor, 1);
  EXPECT_TRUE(state.facts.Is64BitWindows);
  EXPECT_TRUE(state.facts.UseWidePathApis);
  EXPECT_EQ(state.facts.SystemWow64Folder, "C:\\Windows\\SysWOW64");
  // Released at the end of the run.
  EXPECT_FALSE(setup.computer.MutexExists("_MSIExecute"));
}

TEST(FirstStage, TestXp64SimulatesWindowsXp64Bit) {
  SetupFixture setup(ProfileWithArguments("/testxp64"));
  setup.WriteDefinition(MinimalDefinition());
  setup.Ends([&] { StartSetup(setup.run); });
  EXPECT_EQ(setup.run.state.facts.OsMajor, 5);
  EXPECT_EQ(setup.run.state.facts.OsMinor, 1);
  EXPECT_TRUE(setup.run.state.facts.Is64BitWindows);
}

TEST(FirstStage, TheApplicationTitleComesFromTheVersionResource) {
  struct Case {
    std::string description;
    std::string title;
  };
  const Case cases[] = {
      {"My Application Setup", "My Application Setup"},
      {"made with zeb setup", "Setup"},
      {std::string(40, 'x'), "Setup"},
      {std::string(39, 'y'), std::string(39, 'y')},
  };
  for (const Case& c : cases) {
    SetupFixture setup;
    platform::VersionInfo info;
    info.translations = {0x040904B0};
    info.strings = {{"040904B0", "FileDescription", c.description}};
    setup.computer.SetVersionInfo(setup.computer.profile().executablePath, info);
    setup.WriteDefinition(MinimalDefinition());
    setup.Ends([&] { StartSetup(setup.run); });
    EXPECT_EQ(setup.run.state.ApplicationTitle, c.title) << c.description;
  }
}

TEST(WriteReturnError, ReplacesTheFileWithOneLine) {
  SetupFixture setup;
  setup.run.state.facts.TempFolder = "C:\\WINDOWS\\TEMP";
  setup.computer.AddFolder("C:\\WINDOWS\\TEMP");
  WriteReturnError(setup.run, "first");
  WriteReturnError(setup.run, "second reason");
  EXPECT_EQ(setup.computer.FileContents("C:\\WINDOWS\\TEMP\\zebreturnerror.dat"),
            "second reason\r\n");
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

TEST(SecondStage, TheClassicWindowKnowsTheSetupFolderBeforeTheFullPass) {
  testing::SetupFixture setup(testing::ProfileWithArguments("C:\\Pkg\\ZEBset.dat"));
  setup.computer.AddFile("C:\\Pkg\\ZEBset.dat",
                         testing::MinimalDefinition({}, {"WIZARDLEFTIMAGE:art\\left.bmp"}));
  setup.Ends([&] { StartSetup(setup.run); });
  EXPECT_EQ(setup.run.destination.InitCurrentDir, "C:\\Pkg");
  EXPECT_TRUE(text::EqualsIgnoringCase(setup.run.state.settings.gui.WizardLeftImage,
                                       "C:\\Pkg\\art\\left.bmp"))
      << setup.run.state.settings.gui.WizardLeftImage;
}

}  // namespace
}  // namespace zeb
