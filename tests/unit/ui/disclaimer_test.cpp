// The disclaimer dialog: where its text goes, where it comes from, and how
// the user's answer ends or continues the run.
#include "ui/disclaimer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/files.h"
#include "setup_fixture.h"

namespace zeb {
namespace {

using testing::SetupFixture;

// DisclaimerType after the full pass when the section does not set it.
constexpr int kTypeNotSet = -1;

TEST(Disclaimer, TheTextGoesToTheLabelOrTheTextBox) {
  struct Case {
    int useBy;
    int type;
    std::size_t characters;
    DisclaimerView view;
  };
  const Case cases[] = {
      // the inline text
      {0, kTypeNotSet, 500, DisclaimerView::Label},
      {0, 1, 500, DisclaimerView::TextBox},
      {0, 2, 500, DisclaimerView::Label},
      {0, 1, 525, DisclaimerView::TextBox},
      {0, kTypeNotSet, 526, DisclaimerView::TextBox},
      {0, 0, 526, DisclaimerView::TextBox},  // a label would cut it off
      // an information file
      {1, kTypeNotSet, 10, DisclaimerView::TextBox},
      {1, 2, 10, DisclaimerView::TextBox},
      {1, 0, 525, DisclaimerView::Label},
      {1, 0, 526, DisclaimerView::TextBox},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseDisclaimerView(c.useBy, c.type, c.characters), c.view)
        << "use " << c.useBy << ", type " << c.type << ", " << c.characters << " characters";
  }
}

struct DisclaimerFixture : SetupFixture {
  DisclaimerFixture() {
    run.state.settings.program.ProgramName = "Test App";
    run.state.settings.program.ProgramVersionSuffix = " 1.0";
    run.state.settings.disclaimer.DisclaimerType = kTypeNotSet;
  }
};

TEST(Disclaimer, AnInlineTextOf500CharactersIsALabelUnlessType1) {
  for (int type : {kTypeNotSet, 1}) {
    SCOPED_TRACE(type);
    DisclaimerFixture setup;
    setup.run.state.settings.disclaimer.DisclaimerText = std::string(498, 'x') + "\r\n";
    setup.run.state.settings.disclaimer.DisclaimerType = static_cast<std::int16_t>(type);
    Disclaimer disclaimer(setup.run);
    disclaimer.Load();
    EXPECT_EQ(disclaimer.lblContent.visible(), type != 1);
    EXPECT_EQ(disclaimer.txtContent.visible(), type == 1);
    const std::string& shown =
        type == 1 ? disclaimer.txtContent.text() : disclaimer.lblContent.caption();
    EXPECT_EQ(shown, setup.run.state.settings.disclaimer.DisclaimerText);
    EXPECT_TRUE(disclaimer.txtContent.multiLine());
    EXPECT_TRUE(disclaimer.txtContent.locked());
    EXPECT_EQ(disclaimer.txtContent.scrollBars(), toolkit::ScrollBars::Vertical);
  }
}

std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

TEST(Disclaimer, AnInformationFileLosesOnlyAByteOrderMark) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"ANSI, no mark", "Caf\xE9 terms\r\nLine two"},
      {"UTF-8 mark", "\xEF\xBB\xBF" "Caf\xC3\xA9 terms\r\nLine two"},
      {"UTF-16 mark", "\xFF\xFE" + Utf16Le(u"Caf\u00E9 terms\r\nLine two")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DisclaimerFixture setup;
    std::string path = setup.SetupFolder() + "\\license.txt";
    setup.computer.AddFile(path, c.bytes);
    Disclaimer disclaimer(setup.run, path);
    disclaimer.Load();
    EXPECT_TRUE(disclaimer.txtContent.visible());
    EXPECT_EQ(disclaimer.txtContent.text(), "Café terms\r\nLine two");
  }
}

// With DISCLAIMERTYPE:0 a text too long for the label still goes to the
// scrolling text box, whole, from either source.
TEST(Disclaimer, ALongTextOfType0IsShownWholeInTheTextBox) {
  std::string text;
  for (int line = 1; line <= 30; ++line) {
    text += "Term " + std::to_string(line) + " of the licence.\r\n";
  }
  ASSERT_GT(text.size(), 525u);
  for (int useBy : {0, 1}) {
    SCOPED_TRACE(useBy);
    DisclaimerFixture setup;
    setup.run.state.settings.disclaimer.DisclaimerType = 0;
    std::string informationFile;
    if (useBy == 0) {
      setup.run.state.settings.disclaimer.DisclaimerText = text;
    } else {
      informationFile = setup.SetupFolder() + "\\license.txt";
      setup.computer.AddFile(informationFile, text);
    }
    Disclaimer disclaimer(setup.run, informationFile);
    disclaimer.Load();
    EXPECT_TRUE(disclaimer.txtContent.visible());
    EXPECT_FALSE(disclaimer.lblContent.visible());
    EXPECT_EQ(disclaimer.txtContent.text(), text);
    EXPECT_EQ(disclaimer.txtContent.scrollBars(), toolkit::ScrollBars::Vertical);
  }
}

TEST(Disclaimer, AnUnreadableFileEndsTheRun) {
  DisclaimerFixture setup;
  std::string path = setup.SetupFolder() + "\\missing.txt";
  Disclaimer disclaimer(setup.run, path);
  EXPECT_EQ(setup.Ends([&] { disclaimer.Show(toolkit::ShowMode::Modal); }), 0u);
  EXPECT_NE(setup.Transcript().find("The file: " + path +
                                    " that contains information about the program cannot be "
                                    "accessed or is having trouble being read correctly.  Perhaps "
                                    "it is too long?  You cannot install this program."),
            std::string::npos)
      << setup.Transcript();
  EXPECT_TRUE(setup.forms.transcript().Windows("Disclaimer").empty());
}

TEST(Disclaimer, TitleAndButtonsFollowTheProgramName) {
  struct Case {
    std::string name;
    int languageBase;
    double titleSize;
    double installSize;
  };
  const Case cases[] = {
      {"Short Name", 100, 24, 18},
      {"A Rather Long Name", 100, 24, 14},         // 18 characters
      {"A Much Longer Program Name", 100, 18, 14},
      {"A Much Longer Program Name", 1200, 18, 18},  // only up to Portuguese
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisclaimerFixture setup;
    setup.run.state.LanguageBase = static_cast<std::int16_t>(c.languageBase);
    setup.run.state.settings.program.ProgramName = c.name;
    setup.run.state.settings.disclaimer.DisclaimerText = "Terms\r\n";
    Disclaimer disclaimer(setup.run);
    disclaimer.Load();
    EXPECT_EQ(disclaimer.lblTitle.fontSize(), c.titleSize);
    EXPECT_EQ(disclaimer.cmdInstall.fontSize(), c.installSize);
    EXPECT_TRUE(disclaimer.lblTitle.fontUnderline());
    EXPECT_TRUE(disclaimer.lblTitle.fontBold());
    EXPECT_EQ(disclaimer.lblTitle.foreColor(), toolkit::colors::DarkBlue);
    EXPECT_TRUE(disclaimer.cmdCancel.isDefault());
    if (c.languageBase == 100) {
      EXPECT_EQ(disclaimer.caption(), c.name + " 1.0 Information");
      EXPECT_EQ(disclaimer.cmdInstall.caption(), "Install " + c.name);
      EXPECT_EQ(disclaimer.cmdCancel.caption(), "Cancel Setup");
    }
  }
}

TEST(Disclaimer, InstallGoesOnCancelAndCloseEndTheRun) {
  struct Case {
    const char* answer;
    bool ends;
    bool logRemains;
  };
  const Case cases[] = {
      {"Disclaimer: press cmdInstall", false, true},
      {"Disclaimer: press cmdCancel", true, false},
      {"Disclaimer: close", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    DisclaimerFixture setup;
    setup.run.state.settings.disclaimer.DisclaimerText = "Terms\r\n";
    setup.run.state.LogFilePath = setup.SetupFolder() + "\\Install Log-Test App.txt";
    setup.computer.AddFile(setup.run.state.LogFilePath, "log");
    setup.forms.Answer(c.answer);
    Disclaimer disclaimer(setup.run);
    std::optional<std::uint32_t> exit = setup.Ends([&] { disclaimer.Show(toolkit::ShowMode::Modal); });
    EXPECT_EQ(exit.has_value(), c.ends);
    if (!c.ends) {
      EXPECT_FALSE(disclaimer.visible());
    }
    EXPECT_EQ(setup.computer.files().GetAttributes(setup.run.state.LogFilePath).ok(), c.logRemains);
  }
}

}  // namespace
}  // namespace zeb
