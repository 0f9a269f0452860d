// The success dialog and the "installing" window.
#include "ui/inst_success.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "setup_fixture.h"
#include "ui/installed_sentence.h"
#include "ui/installing_window.h"

namespace zeb {
namespace {

using testing::SetupFixture;

void NameTheProgram(SetupFixture& setup) {
  setup.run.state.settings.program.ProgramName = "Test App";
  setup.run.state.settings.program.ProgramVersionSuffix = " 1.0";
}

TEST(InstSuccess, OffersWhatTheSettingsAsk) {
  struct Case {
    const char* name;
    std::string openProgram;
    std::string openReadme;
    bool readmeChecked;
    std::int16_t rebootSetting;
    bool programBox, readmeBox, restart;
    int height;
  };
  const Case cases[] = {
      {"nothing to open", "", "", true, 0, false, false, false, 2580},
      {"program and read-me", "<PROGRAMFOLDER>\\app.exe", "readme.txt", false, 0, true, true, false, 3420},
      {"read-me only", "", "readme.txt", true, 0, false, true, false, 3420},
      {"restart", "<PROGRAMFOLDER>\\app.exe", "readme.txt", true, 1, false, false, true, 3900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupFixture setup;
    NameTheProgram(setup);
    setup.run.state.settings.miscellaneous.OpenProgramCommand = c.openProgram;
    setup.run.state.settings.miscellaneous.OpenReadmeFile = c.openReadme;
    setup.run.state.settings.miscellaneous.OpenReadmeChecked = c.readmeChecked;
    setup.run.state.settings.miscellaneous.RebootSetting = c.rebootSetting;
    InstSuccess success(setup.run);
    success.Load();

    EXPECT_EQ(success.caption(), "Install Successful");
    EXPECT_EQ(success.lblMessage.caption(),
              "Test App 1.0 has been successfully installed on your computer!");
    EXPECT_EQ(success.chkOpenProgram.visible(), c.programBox);
    EXPECT_EQ(success.chkOpenReadme.visible(), c.readmeBox);
    EXPECT_EQ(success.lblRestart.visible(), c.restart);
    EXPECT_EQ(success.chkRestart.visible(), c.restart);
    EXPECT_EQ(success.height(), c.height);
    if (!c.programBox && !c.readmeBox && !c.restart) {
      EXPECT_EQ(success.cmdOK.top(), success.chkOpenProgram.top());
    }
    if (c.programBox) {
      EXPECT_EQ(success.chkOpenProgram.caption(), "Open the Test App program when you click OK");
      EXPECT_EQ(success.chkOpenProgram.value(), toolkit::kChecked);
    }
    if (c.readmeBox) {
      EXPECT_EQ(success.chkOpenReadme.value(), c.readmeChecked ? toolkit::kChecked : toolkit::kUnchecked);
    }
    if (c.restart) {
      EXPECT_EQ(success.chkRestart.caption(), "Do not restart now - I will restart later");
      EXPECT_GE(success.cmdOK.top(), success.chkRestart.top() + success.chkRestart.height());
    }
    EXPECT_LE(success.cmdOK.top() + success.cmdOK.height(), success.ScaleHeight());
  }
}

TEST(InstSuccess, OkAndTheCloseBoxHideTheDialog) {
  for (const char* answer : {"InstSuccess: press cmdOK", "InstSuccess: close"}) {
    SCOPED_TRACE(answer);
    SetupFixture setup;
    NameTheProgram(setup);
    setup.forms.Answer(answer);
    InstSuccess success(setup.run);
    success.Show(toolkit::ShowMode::Modal);
    EXPECT_FALSE(success.visible());
    // Only message and OK: no box was shown.
    auto window = setup.forms.transcript().Windows("InstSuccess").front();
    ASSERT_EQ(window.controls.size(), 2u) << setup.Transcript();
    EXPECT_EQ(window.controls[1].name, "cmdOK");
  }
}

TEST(InstalledMessage, RussianPutsTheNameWhereTheDotsAre) {
  EXPECT_EQ(FillNamePlace("Программа ... успешно установлена", "Тест 1.0"),
            "Программа Тест 1.0 успешно установлена");
  EXPECT_EQ(FillNamePlace("...", "X"), " X ");
  EXPECT_EQ(FillNamePlace("no dots here", "X"), std::nullopt);

  SetupFixture setup;
  NameTheProgram(setup);
  setup.run.state.LanguageBase = 1200;
  EXPECT_EQ(InstalledMessage(setup.run),
            "Программа Test App 1.0 успешно установлена на ваш компьютер!");
}

// The animation plays below the message; without one to play the window
// closes up and the run knows that none plays.
TEST(InstallingWindow, TheAnimationPlaysOrTheWindowClosesUp) {
  struct Case {
    const char* name;
    bool animationOff;
    const char* picture;  // ZEBTEMP.GIF in the temporary folder
    bool plays;
  };
  const Case cases[] = {
      {"animation on", false, "tiny.gif", true},
      {"animation off", true, "tiny.gif", false},
      {"picture broken", false, "broken.gif", false},
      {"no picture", false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupFixture setup;
    NameTheProgram(setup);
    setup.UseTempFolder(c.picture);
    setup.run.state.AnimationOff = c.animationOff;
    InstallingWindow installing(setup.run);
    installing.Show(toolkit::ShowMode::Modeless);

    EXPECT_EQ(installing.caption(), "Installing Test App");
    EXPECT_EQ(installing.lblMessage.caption(), "Installing Test App.  Please wait...");
    EXPECT_FALSE(installing.controlBox());
    EXPECT_EQ(installing.mousePointer(), toolkit::MousePointer::Hourglass);
    EXPECT_FALSE(setup.forms.IsModal(installing));
    EXPECT_EQ(installing.height(), c.plays ? 2250 : 1575);
    EXPECT_EQ(setup.run.install.NoAnimation, !c.plays);
    auto* animation = dynamic_cast<toolkit::AnimatedPicture*>(installing.FindControl("Gif89a2"));
    ASSERT_EQ(animation != nullptr && animation->visible(), c.plays);
    if (c.plays) {
      EXPECT_TRUE(animation->playing());
      EXPECT_EQ(animation->frames().size(), 2u);
      EXPECT_EQ(animation->fileName(), "C:\\TEMP\\ZEBTEMP.GIF");
      EXPECT_EQ(std::vector<int>(
                    {animation->left(), animation->top(), animation->width(), animation->height()}),
                std::vector<int>({15, 1080, 6210, 660}));
      EXPECT_NE(setup.Transcript().find("  animation Gif89a2: playing 2 frames\n"),
                std::string::npos);
    }
    installing.Unload();
  }
}

TEST(InstallingWindow, RussianGetsTheCyrillicCharacterSetOnTheWindowAndLabel) {
  SetupFixture setup;
  NameTheProgram(setup);
  setup.run.state.LanguageBase = 1200;
  InstallingWindow installing(setup.run);
  installing.Load();
  EXPECT_EQ(installing.fontCharset(), toolkit::charset::Russian);
  EXPECT_EQ(installing.lblMessage.fontCharset(), toolkit::charset::Russian);
  EXPECT_EQ(installing.lblMessage.fontName(), "MS Sans Serif");
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Without elevation the ticked boxes leave their commands to the bootstrap
// launcher, the program first.
TEST(InstSuccess, TheTickedBoxesTakeEffect) {
  struct Case {
    const char* answer;
    std::optional<std::string> returnFile;
  };
  const Case cases[] = {
      {"InstSuccess: press cmdOK", "\"C:\\App\\app.exe\"\r\nC:\\App\\guide.html\r\n"},
      {"InstSuccess: untick chkOpenProgram; press cmdOK", "C:\\App\\guide.html\r\n"},
      {"InstSuccess: untick chkOpenProgram; untick chkOpenReadme; close", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    SetupFixture setup;
    NameTheProgram(setup);
    RunState& state = setup.run.state;
    state.facts.TempFolder = "C:\\TEMP";
    setup.computer.AddFolder("C:\\TEMP");
    state.settings.miscellaneous.OpenProgramCommand = "C:\\App\\app.exe";
    state.settings.miscellaneous.OpenReadmeFile = "C:\\App\\guide.html";
    setup.forms.Answer(c.answer);
    ShowInstSuccess(setup.run, nullptr);
    EXPECT_EQ(setup.computer.FileContents("C:\\TEMP\\ZEBBSreturn.dat"), c.returnFile);
  }
}

}  // namespace
}  // namespace zeb
