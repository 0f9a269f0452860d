// <GUI> and the three message blocks, on the early and the full pass.
#include <gtest/gtest.h>

#include <string>

#include "settings_fixture.h"

namespace zeb {
namespace {

using testing::DefinitionText;
using testing::kGenericParserNotice;
using testing::MinimalDefinition;
using testing::SettingsFixture;

std::string Gui(std::initializer_list<std::string_view> lines) { return MinimalDefinition({}, lines); }

TEST(GuiSettings, GuiTypeNamesTheWindowAndTheWizardStyle) {
  struct Case {
    const char* line;
    std::string type;
    bool style4, style5, style6;
  };
  const Case cases[] = {
      {"GUITYPE:wizard5", "WIZARD3", false, true, false},
      {"GUITYPE:WIZARD4", "WIZARD3", true, false, false},
      {"GUITYPE:Wizard6", "WIZARD3", false, false, true},
      {"GUITYPE:Wizard", "WIZARD1", false, false, false},
      {"GUITYPE:classic", "CLASSIC", false, false, false},
      {"GUITYPE: WIZARD2", " WIZARD2", false, false, false},  // no window has this name
      {"SHOWWELCOME:1", "WIZARD1", false, false, false},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(Gui({c.line}));
    EXPECT_EQ(state.settings.gui.InterfaceType, c.type) << c.line;
    EXPECT_EQ(state.settings.gui.Wizard4Style, c.style4) << c.line;
    EXPECT_EQ(state.settings.gui.Wizard5Style, c.style5) << c.line;
    EXPECT_EQ(state.settings.gui.Wizard6Style, c.style6) << c.line;
  }
}

TEST(GuiSettings, OnlyTheEarlyPassReadsGuiTypeAndOnlyTheFullPassShowAboutButton) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Gui({"GUITYPE:CLASSIC", "SHOWABOUTBUTTON:1"}), false);
  EXPECT_EQ(state.settings.gui.InterfaceType, "CLASSIC");
  EXPECT_FALSE(state.settings.gui.ShowAboutButton);
  state.settings.gui.InterfaceType = "WIZARD2";  // as if start-up had chosen otherwise
  ParseSettings(setup.run, true);
  EXPECT_EQ(state.settings.gui.InterfaceType, "WIZARD2");
  EXPECT_TRUE(state.settings.gui.ShowAboutButton);
}

TEST(GuiSettings, WizardImagesLieInTheSetupFolder) {
  struct Case {
    const char* line;
    std::string left;
    std::string small;
  };
  const Case cases[] = {
      {"WIZARDLEFTIMAGE:art\\Left.bmp", "C:\\Pkg\\ART\\LEFT.BMP", ""},
      {"WIZARDLEFTIMAGE:\\art\\left.bmp", "C:\\Pkg\\ART\\LEFT.BMP", ""},
      {"WIZARDSMALLIMAGE:small.jpg", "", "C:\\Pkg\\SMALL.JPG"},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    setup.run.destination.InitCurrentDir = "C:\\Pkg";
    RunState& state = setup.Parse(Gui({c.line}));
    EXPECT_EQ(state.settings.gui.WizardLeftImage, c.left) << c.line;
    EXPECT_EQ(state.settings.gui.WizardSmallImage, c.small) << c.line;
  }
}

TEST(GuiSettings, FlagsSwitchTheirSettings) {
  struct Case {
    const char* line;
    bool InterfaceSettings::*field;
    bool value;
  };
  const Case cases[] = {
      {"PROGRAMSCHECKVISIBLE:0", &InterfaceSettings::ProgramsCheckVisible, false},
      {"PROGRAMSCHECKVALUE:0", &InterfaceSettings::ProgramsCheckValue, false},
      {"DESKTOPCHECKVISIBLE:0", &InterfaceSettings::DesktopCheckVisible, false},
      {"DESKTOPCHECKVALUE:0", &InterfaceSettings::DesktopCheckValue, false},
      {"STARTMENUCHECKVISIBLE:1", &InterfaceSettings::StartMenuCheckVisible, true},
      {"STARTMENUCHECKVALUE:0", &InterfaceSettings::StartMenuCheckValue, false},
      {"SHOWLINKCHANGEOPTION:1", &InterfaceSettings::ShowLinkChangeOption, true},
      {"SHOWWELCOME:-1", &InterfaceSettings::ShowWelcome, true},
      {"WELCOMEVERSION:1", &InterfaceSettings::WelcomeVersion, true},
      {"SHOWPROGRESSBAR:False", &InterfaceSettings::ShowProgressBar, false},
      {"SHOWPROGRESSBAR: 0 ", &InterfaceSettings::ShowProgressBar, false},
      {"SHOWPROGRESSBAR:true", &InterfaceSettings::ShowProgressBar, true},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(Gui({c.line}));
    EXPECT_EQ(state.settings.gui.*(c.field), c.value) << c.line;
  }
}

TEST(GuiSettings, LanguagesAreKeywordsComparedUntrimmed) {
  struct Case {
    std::initializer_list<std::string_view> lines;
    std::int16_t setting;
    std::string disabled;
  };
  const Case cases[] = {
      {{"USELANGUAGE:CHOOSE"}, 999, ""},
      {{"USELANGUAGE:french"}, 2, ""},
      {{"USELANGUAGE:PORTUGESE"}, 7, ""},
      {{"USELANGUAGE:Chinese-Simp"}, 11, ""},
      {{"USELANGUAGE: FRENCH"}, 0, ""},
      {{"USELANGUAGE:RUSSIAN", "USELANGUAGE:KLINGON"}, 12, ""},
      {{"DISABLELANGUAGE: French, German"}, 0, " French, German"},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(Gui(c.lines));
    EXPECT_EQ(state.settings.gui.LanguageSetting, c.setting) << *c.lines.begin();
    EXPECT_EQ(state.settings.gui.DisabledLanguages, c.disabled) << *c.lines.begin();
  }
}

TEST(GuiSettings, ShowAnimationIsComparedAsANumberWhileTheAnimationIsAvailable) {
  struct Case {
    const char* value;
    bool unavailable;
    bool animationOff;
  };
  const Case cases[] = {
      {"1", false, false},   {" 1", false, false}, {"1.0", false, false},
      {"&H1", false, false}, {"2", false, true},   {"0", false, true},
      {"1", true, true},     {"yes", true, true},  // ignored once unavailable
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    setup.run.state.AnimationUnavailable = c.unavailable;
    RunState& state = setup.Parse(Gui({std::string("SHOWANIMATION:") + c.value}));
    EXPECT_EQ(state.AnimationOff, c.animationOff) << c.value;
  }
}

TEST(GuiSettings, TheFullPassShowsTheClassicWindowsAnimationUnlessUnavailable) {
  for (bool unavailable : {false, true}) {
    SettingsFixture setup;
    RunState& state = setup.Parse(Gui({"GUITYPE:CLASSIC"}), false);
    EXPECT_TRUE(state.AnimationOff);
    state.AnimationUnavailable = unavailable;
    ParseSettings(setup.run, true);
    EXPECT_EQ(state.AnimationOff, unavailable);
  }
}

TEST(GuiSettings, BadValuesEndTheRunWithTheGenericNotice) {
  for (const char* line : {"SHOWANIMATION:", "SHOWANIMATION:yes", "SHOWANIMATION:1x",
                           "SHOWPROGRESSBAR:maybe", "SHOWPROGRESSBAR:", "HIRESOLUTIONSCALE:40000"}) {
    SettingsFixture setup;
    EXPECT_EQ(setup.ParseEnds(Gui({line}), false), 0u) << line;
    EXPECT_TRUE(setup.Showed(kGenericParserNotice)) << setup.Transcript();
  }
}

TEST(GuiSettings, HiResolutionScaleIsAnInteger) {
  SettingsFixture setup;
  EXPECT_EQ(setup.Parse(Gui({"HIRESOLUTIONSCALE:2.5"})).settings.gui.HiResolutionScale, 2);
}

TEST(MessageBlocks, ABlockReplacesTheSingleLineValue) {
  struct Case {
    std::string definition;
    std::string startup, folderChange, successEnd;
  };
  const Case cases[] = {
      {Gui({"MSGONSTARTUP:Hi", "MSGONFOLDERCHANGE:Sure?", "MSGONSUCCESSEND:Done"}), "Hi", "Sure?",
       "Done"},
      {Gui({"MSGONSTARTUP:No end marker"}), "No end marker", "", ""},
      {Gui({}) + DefinitionText({"MSGONSTARTUP:One line", "/ENDMSGONSTARTUP"}), "One line", "", ""},
      {Gui({}) + DefinitionText({"  msgonfolderchange:  First  ", "  second ", "", "third",
                                 "/ENDMSGONFOLDERCHANGE"}),
       "", "  First\r\nsecond\r\n\r\nthird", ""},
      {Gui({"MSGONSUCCESSEND:single"}) +
           DefinitionText({"MSGONSUCCESSEND:Thanks", "for installing", "/ENDMSGONSUCCESSEND"}),
       "", "", "Thanks\r\nfor installing"},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(c.definition);
    EXPECT_EQ(state.settings.gui.StartupMessage, c.startup) << c.definition;
    EXPECT_EQ(state.settings.gui.FolderChangeMessage, c.folderChange) << c.definition;
    EXPECT_EQ(state.settings.gui.SuccessEndMessage, c.successEnd) << c.definition;
  }
}

}  // namespace
}  // namespace zeb
