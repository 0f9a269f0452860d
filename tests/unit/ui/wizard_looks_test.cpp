// The wizard's six looks in two languages: which button set, how its
// buttons read and how wide they are, and the window's texts; the enlarged
// layout of large screens; the link and scope boxes' rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wizard_fixture.h"

namespace zeb {
namespace {

using testing::LoadedWizard;
using testing::WizardPackage;
using testing::WizardRun;

TEST(WizardLooks, ButtonsAndCaptionsOfEachLookAndLanguage) {
  struct Case {
    const char* guiType;
    const char* language;
    bool secondSet;
    const char* next;
    const char* back;
    const char* cancel;
    const char* ok;
    int buttonWidth;  // second set
    const char* windowCaption;
    const char* title;
    const char* moreInstructions;
  };
  const char* english = "Test App 1.0 Install";
  const char* englishTitle = "Welcome to the install wizard for Test App 1.0";
  const char* german = "Test App 1.0 Installationsprogramm";
  const char* germanTitle = "Test App Setup";
  const char* arrow = "When you are ready to install, click the arrow below";
  const char* nextButton = "When you are ready to install, click the 'Next' button";
  const char* germanMore = "Wenn Sie zur Installation bereit sind, klicken Sie auf den Pfeil unten";
  const Case cases[] = {
      {"WIZARD1", "ENGLISH", false, "Next >", "< Back", "Cancel", "OK", 0, english, englishTitle,
       arrow},
      {"WIZARD2", "ENGLISH", false, "Next >", "< Back", "Cancel", "OK", 0, english, englishTitle,
       arrow},
      {"WIZARD3", "ENGLISH", true, "Next  ", "Back  ", "Cancel  ", "OK  ", 1215, english,
       englishTitle, nextButton},
      {"WIZARD4", "ENGLISH", true, "Next ->", "<- Back", "Cancel", "OK", 1215, english,
       englishTitle, nextButton},
      {"WIZARD5", "ENGLISH", true, "Next  ", "Back  ", "Cancel  ", "OK  ", 1215, english,
       englishTitle, nextButton},
      {"WIZARD6", "ENGLISH", true, "Next ->", "<- Back", "Cancel", "OK", 1215, english,
       englishTitle, nextButton},
      {"WIZARD1", "GERMAN", false, "Weiter >", "< Zurück", "Abbrechen", "OK", 0, german,
       germanTitle, germanMore},
      {"WIZARD2", "GERMAN", false, "Weiter >", "< Zurück", "Abbrechen", "OK", 0, german,
       germanTitle, germanMore},
      {"WIZARD3", "GERMAN", true, "Weiter  ", "Zurück  ", "Abbrechen  ", "OK  ", 1415, german,
       germanTitle, germanMore},
      {"WIZARD4", "GERMAN", true, "Weiter ->", "<- Zurück", "Abbrechen", "OK", 1415, german,
       germanTitle, germanMore},
      {"WIZARD5", "GERMAN", true, "Weiter  ", "Zurück  ", "Abbrechen  ", "OK  ", 1415, german,
       germanTitle, germanMore},
      {"WIZARD6", "GERMAN", true, "Weiter ->", "<- Zurück", "Abbrechen", "OK", 1415, german,
       germanTitle, germanMore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.guiType) + " " + c.language);
    WizardRun setup;
    const std::string gui = std::string("GUITYPE:") + c.guiType;
    const std::string language = std::string("USELANGUAGE:") + c.language;
    setup.Start(WizardPackage({gui, language}),
                {c.secondSet ? "frmWizard1: press cmdGoEnd2" : "frmWizard1: press cmdGoEnd"});
    const frmWizard1& wizard = setup.wizard();
    EXPECT_EQ(wizard.look().variant, c.guiType[6] - '0');
    const toolkit::CommandButton& next = c.secondSet ? wizard.cmdGoNext2 : wizard.cmdGoNext;
    const toolkit::CommandButton& back = c.secondSet ? wizard.cmdGoBack2 : wizard.cmdGoBack;
    const toolkit::CommandButton& cancel = c.secondSet ? wizard.cmdGoEnd2 : wizard.cmdGoEnd;
    const toolkit::CommandButton& ok = c.secondSet ? wizard.cmdFinish2 : wizard.cmdFinish;
    // The other set is never seen.
    const toolkit::CommandButton& otherNext = c.secondSet ? wizard.cmdGoNext : wizard.cmdGoNext2;
    const toolkit::CommandButton& otherCancel = c.secondSet ? wizard.cmdGoEnd : wizard.cmdGoEnd2;
    EXPECT_TRUE(next.visible());
    EXPECT_TRUE(cancel.visible());
    EXPECT_FALSE(back.visible());
    EXPECT_FALSE(ok.visible());
    EXPECT_FALSE(otherNext.visible());
    EXPECT_FALSE(otherCancel.visible());
    EXPECT_EQ(next.caption(), c.next);
    EXPECT_EQ(back.caption(), c.back);
    EXPECT_EQ(cancel.caption(), c.cancel);
    EXPECT_EQ(ok.caption(), c.ok);
    // WIZARD2 draws its buttons in their own look; the others leave it to
    // the system.
    const bool drawn = std::string(c.guiType) == "WIZARD2";
    for (const toolkit::CommandButton* button : {&next, &back, &cancel, &ok}) {
      EXPECT_EQ(button->look() == toolkit::ButtonLook::Drawn, drawn) << button->name();
    }
    // WIZARD3 and WIZARD5 show a small picture after each caption.
    const bool pictures =
        std::string(c.guiType) == "WIZARD3" || std::string(c.guiType) == "WIZARD5";
    EXPECT_EQ(next.glyph(),
              pictures ? toolkit::ButtonGlyph::ArrowRight : toolkit::ButtonGlyph::None);
    EXPECT_EQ(back.glyph(),
              pictures ? toolkit::ButtonGlyph::ArrowLeft : toolkit::ButtonGlyph::None);
    EXPECT_EQ(cancel.glyph(), pictures ? toolkit::ButtonGlyph::Cross : toolkit::ButtonGlyph::None);
    EXPECT_EQ(ok.glyph(), pictures ? toolkit::ButtonGlyph::Tick : toolkit::ButtonGlyph::None);
    if (c.secondSet) {
      EXPECT_EQ(next.width(), c.buttonWidth);
      EXPECT_EQ(next.height(), 495);
      EXPECT_EQ(next.fontSize(), 10);
      EXPECT_EQ(ok.fontSize(), 12);
      // Cancel where the hidden Back is, Next where the hidden OK is.
      EXPECT_EQ(cancel.left(), 5640 - 2 * (c.buttonWidth - 1215));
      EXPECT_EQ(next.left(), 6960 - (c.buttonWidth - 1215));
      EXPECT_EQ(next.top(), 4775);
    } else {
      EXPECT_EQ(cancel.left(), 5880);
      EXPECT_EQ(next.left(), 7080);
      EXPECT_EQ(next.top(), 4740);
    }
    EXPECT_EQ(wizard.caption(), c.windowCaption);
    EXPECT_EQ(wizard.lblMainTitle.caption(), c.title);
    EXPECT_EQ(wizard.lblMoreInstructions.caption(), c.moreInstructions);
  }
}

// Windows 95 and NT 4 have no second button set: the WIZARD3 family looks
// like WIZARD1 there.
TEST(WizardLooks, OldWindowsFallsBackToTheFirstLook) {
  WizardRun setup(sim::MakeProfile(sim::WindowsVersion::Windows95));
  setup.Start(WizardPackage({"GUITYPE:WIZARD6"}), {"frmWizard1: press cmdGoEnd"});
  EXPECT_EQ(setup.wizard().look().variant, 1);
  EXPECT_TRUE(setup.wizard().cmdGoNext.visible());
  EXPECT_FALSE(setup.wizard().cmdGoNext2.visible());
}

TEST(WizardLooks, ItalianWidensTheSecondSet) {
  WizardRun setup;
  setup.Start(WizardPackage({"GUITYPE:WIZARD6", "USELANGUAGE:ITALIAN"}),
              {"frmWizard1: press cmdGoEnd2"});
  EXPECT_EQ(setup.wizard().UILangChange, 700);
  EXPECT_EQ(setup.wizard().cmdGoNext2.width(), 1915);
}

// HIRESOLUTIONSCALE: 1 (the default) enlarges the window on a screen 1024
// pixels wide or more; the buttons move with it.
TEST(WizardLooks, LargeScreensGetTheEnlargedLayout) {
  struct Case {
    int screenWidth;
    const char* scaleSetting;
    int scale;
    int windowWidth, windowHeight;
    int nextLeft, nextTop;
    const char* next4;  // WIZARD4's Next
  };
  const Case cases[] = {
      {800, "HIRESOLUTIONSCALE:1", 0, 8505, 5730, 6960, 4775, "Next ->"},
      {1024, "HIRESOLUTIONSCALE:1", 2, 9840, 6815, 8400 - 200, 5725, "Next >"},
      {1280, "HIRESOLUTIONSCALE:1", 3, 9840, 6815, 8400 - 200, 5725, "Next >"},
      {1280, "HIRESOLUTIONSCALE:0", 0, 8505, 5730, 6960, 4775, "Next ->"},
      {800, "HIRESOLUTIONSCALE:3", 0, 8505, 5730, 6960, 4775, "Next ->"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + " " + c.scaleSetting);
    WizardRun setup;
    setup.forms.SetScreen(c.screenWidth, 768);
    setup.Start(WizardPackage({"GUITYPE:WIZARD4", c.scaleSetting}),
                {"frmWizard1: press cmdGoEnd2"});
    const frmWizard1& wizard = setup.wizard();
    EXPECT_EQ(setup.run.state.settings.gui.HiResolutionScale, c.scale);
    EXPECT_EQ(wizard.width(), c.windowWidth);
    EXPECT_EQ(wizard.height(), c.windowHeight);
    EXPECT_EQ(wizard.cmdGoNext2.left(), c.nextLeft);
    EXPECT_EQ(wizard.cmdGoNext2.top(), c.nextTop);
    EXPECT_EQ(wizard.cmdGoNext2.caption(), c.next4);
    EXPECT_EQ(wizard.lblInstallPath.left(), c.scale ? 3240 : 2640);
    EXPECT_EQ(wizard.cmdGoNext2.fontSize(), c.scale == 3 ? 12 : 10);
  }
}

// The scope box above, the link boxes in rows below it, the group moved to
// sit well; on a narrow screen the scope box and three link boxes enlarge
// the layout, or cost the "Programs folder" box.
TEST(WizardLooks, CheckBoxRows) {
  struct Case {
    const char* name;
    int screenWidth;
    int scaleSetting;
    int languageBase;
    const char* scope;
    bool programs, startMenu, desktop;
    int scale;
    int scopeTop;                               // the shown scope box; 0: none
    int programsTop, startMenuTop, desktopTop;  // shown boxes; 0: hidden
  };
  const Case cases[] = {
      {"three boxes, normal", 800, 1, 100, "", true, true, true, 0, 0, 2980, 3460, 3940},
      {"two boxes, normal", 800, 1, 100, "", true, false, true, 0, 0, 3320, 0, 3800},
      {"one box, normal", 800, 1, 100, "", false, false, true, 0, 0, 0, 0, 3320},
      {"scope and three boxes enlarge an 800-pixel screen", 800, 1, 100, "USER", true, true, true,
       2, 3280, 3760, 4240, 4720},
      {"scope and three boxes drop Programs on 700 pixels", 700, 1, 100, "ALL", true, true, true, 0,
       3080, 0, 3560, 4040},
      {"scale 3 in German: the scope box is taller", 1280, 1, 400, "ALL", false, false, true, 3,
       3680, 0, 0, 4300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadedWizard setup(c.screenWidth);
    RunState& state = setup.run.state;
    state.LanguageBase = static_cast<std::int16_t>(c.languageBase);
    state.settings.gui.HiResolutionScale = static_cast<std::int16_t>(c.scaleSetting);
    state.LinkScope = c.scope;
    state.settings.gui.ProgramsCheckVisible = c.programs;
    state.settings.gui.StartMenuCheckVisible = c.startMenu;
    state.settings.gui.DesktopCheckVisible = c.desktop;
    state.settings.gui.StartMenuCheckValue = false;
    frmWizard1& wizard = setup.Load();
    EXPECT_EQ(state.settings.gui.HiResolutionScale, c.scale);
    const std::pair<const toolkit::CheckBox*, int> boxes[] = {
        {&wizard.chkPrograms, c.programsTop},
        {&wizard.chkStartMenu, c.startMenuTop},
        {&wizard.chkDesktop, c.desktopTop}};
    for (const auto& [box, top] : boxes) {
      SCOPED_TRACE(box->name());
      EXPECT_EQ(box->visible(), top != 0);
      if (top != 0) {
        EXPECT_EQ(box->top(), top);
      }
    }
    EXPECT_EQ(wizard.chkStartMenu.value(), toolkit::kUnchecked);
    EXPECT_EQ(wizard.chkDesktop.value(), toolkit::kChecked);
    const toolkit::CheckBox& scopeBox =
        std::string(c.scope) == "USER" ? wizard.chkCurrentUser : wizard.chkAllUsers;
    EXPECT_EQ(scopeBox.visible(), c.scopeTop != 0);
    if (c.scopeTop != 0) {
      EXPECT_EQ(scopeBox.top(), c.scopeTop);
      EXPECT_EQ(scopeBox.value(), toolkit::kChecked);
    }
  }
}

// The folder label shows a long folder shortened; the installation uses
// the whole folder.
TEST(WizardLooks, ALongFolderIsShortenedInTheLabelOnly) {
  const std::string folder =
      "C:\\Program Files\\ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\\Test App 1.0 Tools";
  WizardRun setup;
  setup.computer.AddFolder("C:\\Program Files\\ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  setup.Start(
      WizardPackage(),
      {"frmWizard1: press lblChangeSelFolder",
       "frmFolderBrowse: type txtFolder \"" + std::string("C:\\\\Program Files\\\\") +
           "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\\\\Test App 1.0 Tools\"; press cmdOK",
       "frmWizard1: press cmdGoNext", "CreateDir: press cmdYes", "frmWizard1: press cmdFinish"});
  EXPECT_TRUE(setup.Installed(folder)) << setup.Transcript();
  bool shortened = false;
  for (const auto& screen : setup.forms.transcript().Windows("frmWizard1")) {
    const auto* label = screen.Find("lblInstallPath");
    if (label && label->text == "C:\\Program Files\\ABCDEFGHIJKLMNOPQ...\\Test App 1.0 Tools") {
      shortened = true;
    }
  }
  EXPECT_TRUE(shortened) << setup.Transcript();
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

using testing::LoadedWizard;

// The installing screen: its title in two lines, and the indicator going
// back and forth by steps of 5 as the installation advances.
TEST(WizardInstalling, TitleAndMovingIndicator) {
  struct Case {
    int languageBase;
    const char* title;
  };
  for (const Case& c : {Case{100, "Installing Test App\n Please wait..."},
                        Case{1100,
                             "\xE6\xAD\xA3\xE5\x9C\xA8\xE5\xAE\x89\xE8\xA3\x85 Test App\n"
                             "\xE8\xAF\xB7\xE7\xA8\x8D\xE5\x80\x99..."}}) {
    SCOPED_TRACE(c.languageBase);
    LoadedWizard setup;
    setup.run.state.LanguageBase = static_cast<std::int16_t>(c.languageBase);
    setup.run.state.settings.gui.ShowProgressBar = true;
    frmWizard1& wizard = setup.Load();
    wizard.ShowInstallingWindow();
    EXPECT_EQ(wizard.lblMainTitle.caption(), c.title);
    EXPECT_TRUE(wizard.picProgress.visible());
    EXPECT_FALSE(wizard.cmdGoNext.visible());
    EXPECT_TRUE(wizard.cmdGoEnd.visible());
    EXPECT_EQ(wizard.cmdGoEnd.left(), 7080);
    wizard.UpdateProgBar(25);  // up to 100, then back down
    EXPECT_EQ(wizard.picProgress.value(), 75);
    wizard.UpdateProgBar(15);
    EXPECT_EQ(wizard.picProgress.value(), 0);
    wizard.UpdateProgBar(1);
    EXPECT_EQ(wizard.picProgress.value(), 5);
    wizard.CloseInstallingWindow();
    EXPECT_FALSE(wizard.picProgress.visible());
  }
}

// After a short installation the installing screen stays a little longer;
// the indicator takes its last step.
TEST(WizardInstalling, ShortInstallationsStayOnScreen) {
  struct Case {
    std::uint64_t took;
    bool animation, progressBar;
    std::uint64_t more;
  };
  const Case cases[] = {
      {500, false, true, 3000}, {2000, false, true, 2000}, {2000, false, false, 1000},
      {500, true, false, 4000}, {2999, true, true, 4000},  {3000, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.took);
    LoadedWizard setup;
    setup.UseTempFolder("tiny.gif");
    setup.run.state.AnimationOff = !c.animation;
    setup.run.state.settings.gui.ShowProgressBar = c.progressBar;
    frmWizard1& wizard = setup.Load();
    wizard.ShowInstallingWindow();
    EXPECT_EQ(wizard.KeepInstallingWindowShown(c.took), c.more);
    EXPECT_EQ(wizard.picProgress.value(), c.progressBar && c.more > 0 ? 5 : 0);
  }
}

// The installing screen plays the animation in its place for the layout,
// and stops and hides it at the end. A picture that cannot be played turns
// the animation off and the progress indicator on.
TEST(WizardInstalling, TheAnimationPlaysWhileInstalling) {
  struct Case {
    const char* name;
    int screenWidth;
    const char* picture;
    bool plays;
    std::vector<int> place;  // left, top, width, height
  };
  const Case cases[] = {
      {"normal layout", 800, "tiny.gif", true, {2430, 2040, 5835, 585}},
      {"large layout", 1024, "tiny.gif", true, {2930, 2040, 6635, 585}},
      {"broken picture", 800, "broken.gif", false, {}},
      {"no picture", 800, "", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadedWizard setup(c.screenWidth);
    setup.UseTempFolder(c.picture);
    setup.run.state.AnimationOff = false;
    setup.run.state.settings.gui.HiResolutionScale = 1;
    setup.run.state.settings.gui.ShowProgressBar = false;
    frmWizard1& wizard = setup.Load();
    auto* animation = dynamic_cast<toolkit::AnimatedPicture*>(wizard.FindControl("Gif89a1"));
    EXPECT_EQ(setup.run.state.AnimationOff, !c.plays);
    EXPECT_EQ(setup.run.state.settings.gui.ShowProgressBar, !c.plays);

    wizard.ShowInstallingWindow();
    EXPECT_EQ(wizard.picProgress.visible(), !c.plays);
    if (c.plays) {
      ASSERT_NE(animation, nullptr);
      EXPECT_EQ(std::vector<int>(
                    {animation->left(), animation->top(), animation->width(), animation->height()}),
                c.place);
      EXPECT_TRUE(animation->visible());
      EXPECT_TRUE(animation->playing());
      EXPECT_TRUE(animation->glass());  // over the white panel
      wizard.CloseInstallingWindow();
      EXPECT_FALSE(animation->visible());
      EXPECT_FALSE(animation->playing());
    } else {
      EXPECT_TRUE(animation == nullptr || !animation->visible());
    }
  }
}

// Japanese, Korean, the Chinese and Russian get their fonts at 12 points;
// Traditional Chinese makes the title and instructions larger. Their folder
// label is never shortened.
TEST(WizardLooks, EastAsianAndRussianFonts) {
  struct Case {
    int languageBase;
    int charset;
    double title, instructions, folderLabel;
  };
  const Case cases[] = {
      {800, toolkit::charset::ShiftJis, 12, 12, 12},
      {1000, toolkit::charset::ChineseBig5, 16, 14, 12},
      {1200, toolkit::charset::Russian, 12, 12, 12},
  };
  const std::string longFolder =
      "C:\\Program Files\\ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\\Test App 1.0 Tools";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languageBase);
    LoadedWizard setup;
    setup.run.state.LanguageBase = static_cast<std::int16_t>(c.languageBase);
    setup.run.destination.InitText1 = longFolder;
    frmWizard1& wizard = setup.Load();
    EXPECT_EQ(wizard.lblMainTitle.fontSize(), c.title);
    EXPECT_EQ(wizard.lblMainInstructions.fontSize(), c.instructions);
    EXPECT_EQ(wizard.lblInstallPath.fontSize(), c.folderLabel);
    EXPECT_EQ(wizard.chkDesktop.fontSize(), 12);
    EXPECT_EQ(wizard.InfoAgree.fontCharset(), c.charset);
    EXPECT_EQ(wizard.cmdFinish.fontCharset(), c.charset);
    EXPECT_EQ(wizard.lblInstallPath.caption(), longFolder);
  }
}

}  // namespace
}  // namespace zeb
