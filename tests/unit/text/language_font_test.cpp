// The font step of the East Asian and Russian languages: the character set
// and font each language gives a control, and the fall back to English when
// the computer has no font for the script.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/run_control.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "run_on_computer.h"
#include "startup/start_up.h"
#include "text/language_font.h"
#include "ui/fade_welcome.h"
#include "ui/notice1.h"
#include "ui/setup_windows.h"
#include "../startup/setup_fixture.h"

namespace zeb {
namespace {

namespace charset = toolkit::charset;

const std::string kJapaneseFont = "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF";
const std::string kKoreanFont = "\uAD74\uB9BC";
const std::string kTraditionalFont = "\u65B0\u7D30\u660E\u9AD4";
const std::string kSimplifiedFont = "\u5B8B\u4F53";
const toolkit::Font kDesigned{"Arial", 12, true, false, false, charset::Ansi};

class Sample : public toolkit::Form {
 public:
  explicit Sample(toolkit::Backend& backend) : Form(backend, "Sample") {}
  toolkit::Label lblText{*this, "lblText"};
  toolkit::CommandButton cmdOK{*this, "cmdOK"};
  toolkit::Image imgIcon{*this, "imgIcon"};
};

struct FontCase {
  int languageBase;
  double size;  // asked for; 0 keeps the control's
  int charset;
  std::string name;
  double expectedSize;
};

TEST(ApplyLanguageFont, GivesEachLanguageItsCharacterSetAndFont) {
  const FontCase cases[] = {
      {800, 0, charset::ShiftJis, kJapaneseFont, 12},
      {800, 9, charset::ShiftJis, kJapaneseFont, 9},
      {900, 0, charset::Hangul, kKoreanFont, 12},
      {1000, 0, charset::ChineseBig5, kTraditionalFont, 12},
      {1100, 14, charset::Gb2312, kSimplifiedFont, 14},
      // Russian: the character set only, the font and its size stay.
      {1200, 0, charset::Russian, "Arial", 12},
      {1200, 20, charset::Russian, "Arial", 12},
      // Any other language: the default character set only.
      {100, 20, charset::Default, "Arial", 12},
      {700, 0, charset::Default, "Arial", 12},
      {99, 0, charset::Default, "Arial", 12},
  };
  for (const FontCase& c : cases) {
    testing::RunOnComputer fixture;
    fixture.run.state.LanguageBase = static_cast<std::int16_t>(c.languageBase);
    Sample form(fixture.forms);
    form.lblText.SetFont(kDesigned);
    EXPECT_TRUE(ApplyLanguageFont(fixture.run, form.lblText, c.size)) << c.languageBase;
    toolkit::Font font = form.lblText.font();
    EXPECT_EQ(font.charset, c.charset) << c.languageBase;
    EXPECT_EQ(font.name, c.name) << c.languageBase;
    EXPECT_EQ(font.size, c.expectedSize) << c.languageBase << " size " << c.size;
    EXPECT_TRUE(font.bold) << c.languageBase;
    EXPECT_EQ(fixture.run.state.LanguageBase, c.languageBase);
  }
}

TEST(ApplyLanguageFont, AppliesToAFormAsToAControl) {
  testing::RunOnComputer fixture;
  fixture.run.state.LanguageBase = 900;
  Sample form(fixture.forms);
  EXPECT_TRUE(ApplyLanguageFont(fixture.run, form));
  EXPECT_EQ(form.font().charset, charset::Hangul);
  EXPECT_EQ(form.font().name, kKoreanFont);
  EXPECT_EQ(form.font().size, toolkit::Font{}.size);
}

TEST(ApplyLanguageFont, WithoutAFontForTheScriptTheControlKeepsItsFont) {
  testing::RunOnComputer fixture;
  fixture.forms.SetFontCharsets({charset::Ansi, charset::ShiftJis});
  WindowsOf(fixture.run).splash = std::make_unique<FadeWelcome>(fixture.run);
  WindowsOf(fixture.run).splash->lblWelcome.caption = "Welcome to";
  Sample form(fixture.forms);
  form.lblText.SetFont(kDesigned);
  form.lblText.caption = "Something else";

  fixture.run.state.LanguageBase = 1200;
  EXPECT_FALSE(ApplyLanguageFont(fixture.run, form.lblText));
  EXPECT_EQ(form.lblText.font(), kDesigned);
  EXPECT_EQ(fixture.run.state.LanguageBase, 1200) << "only the welcome text falls back";

  fixture.run.state.LanguageBase = 800;  // a script the computer has
  EXPECT_TRUE(ApplyLanguageFont(fixture.run, form.lblText));
  EXPECT_EQ(form.lblText.fontCharset(), charset::ShiftJis);
}

TEST(ApplyLanguageFont, TheWelcomeTextWithoutAFontFallsBackToEnglish) {
  for (int base : {800, 900, 1000, 1100, 1200}) {
    testing::RunOnComputer fixture;
    fixture.forms.SetFontCharsets({charset::Ansi});
    WindowsOf(fixture.run).splash = std::make_unique<FadeWelcome>(fixture.run);
    FadeWelcome& splash = *WindowsOf(fixture.run).splash;
    splash.lblWelcome.caption = "Welcome to";
    splash.lblWelcome.SetFont(kDesigned);
    fixture.run.state.LanguageBase = static_cast<std::int16_t>(base);
    // Any control whose caption is the welcome text counts.
    Sample form(fixture.forms);
    form.cmdOK.caption = "Welcome to";
    form.cmdOK.SetFont(kDesigned);

    EXPECT_FALSE(ApplyLanguageFont(fixture.run, form.cmdOK)) << base;
    EXPECT_EQ(fixture.run.state.LanguageBase, 100) << base;
    toolkit::Font expected = kDesigned;
    expected.charset = charset::Default;
    EXPECT_EQ(form.cmdOK.font(), expected) << base;
  }
}

// The splash of a run on a computer of a system language, with the fonts
// of some character sets only (all when none are given).
struct SplashRun {
  explicit SplashRun(std::uint16_t systemLanguage, std::set<int> charsets = {})
      : setup(ProfileOf(systemLanguage)) {
    if (!charsets.empty()) setup.forms.SetFontCharsets(std::move(charsets));
    setup.WriteDefinition(testing::MinimalDefinition({}, {"SHOWWELCOME:1"}));
    exitCode = setup.Ends([&] { StartSetup(setup.run); });
  }
  static sim::Profile ProfileOf(std::uint16_t systemLanguage) {
    sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
    profile.systemLanguage = systemLanguage;
    return profile;
  }
  FadeWelcome& splash() { return *WindowsOf(setup.run).splash; }

  testing::SetupFixture setup;
  std::optional<std::uint32_t> exitCode;
};

TEST(FirstStage, TheSplashTextsGetTheFontOfTheLanguage) {
  SplashRun japanese(0x0411);
  EXPECT_EQ(japanese.setup.run.state.LanguageBase, 800);
  for (toolkit::Label* label : {&japanese.splash().lblWelcome, &japanese.splash().lblProgramName}) {
    EXPECT_EQ(label->fontCharset(), charset::ShiftJis) << label->name();
    EXPECT_EQ(label->fontName(), kJapaneseFont) << label->name();
    EXPECT_TRUE(label->fontBold()) << label->name();
  }
  SplashRun russian(0x0419);
  EXPECT_EQ(russian.setup.run.state.LanguageBase, 1200);
  EXPECT_EQ(russian.splash().lblWelcome.fontCharset(), charset::Russian);
  EXPECT_EQ(russian.splash().lblWelcome.fontName(), "Arial");
  EXPECT_EQ(russian.splash().lblProgramName.fontCharset(), charset::Russian);
  EXPECT_NE(russian.setup.Transcript().find("\u0414\u043E\u0431\u0440\u043E"), std::string::npos)
      << russian.setup.Transcript();

  SplashRun english(0x0409);
  EXPECT_EQ(english.splash().lblWelcome.fontCharset(), charset::Ansi) << "no font step";
}

TEST(FirstStage, WithoutAFontForTheScriptTheRunIsInEnglish) {
  SplashRun russian(0x0419, {charset::Ansi});
  EXPECT_EQ(russian.exitCode, 0u);
  EXPECT_EQ(russian.setup.run.state.LanguageBase, 100);
  EXPECT_EQ(russian.splash().lblWelcome.fontCharset(), charset::Default);
  EXPECT_EQ(russian.splash().lblWelcome.caption(), "Welcome to");
  // The name is not given the font of a language the run no longer has.
  EXPECT_EQ(russian.splash().lblProgramName.fontCharset(), charset::Ansi);
}

TEST(Notice1, EveryTextControlGetsTheFontOfTheLanguage) {
  testing::RunOnComputer fixture;
  fixture.run.state.LanguageBase = 1100;
  Notice1 notice(fixture.run, "A message");
  notice.Load();
  EXPECT_EQ(notice.lblMessage.fontName(), kSimplifiedFont);
  EXPECT_EQ(notice.lblMessage.fontCharset(), charset::Gb2312);
  EXPECT_EQ(notice.lblMessage.fontSize(), 12);
  EXPECT_EQ(notice.cmdOK.fontName(), kSimplifiedFont);
  EXPECT_EQ(notice.cmdOK.fontSize(), toolkit::Font{}.size);
  EXPECT_EQ(notice.imgIcon.fontCharset(), charset::Ansi) << "a picture shows no text";

  testing::RunOnComputer english;
  english.run.state.LanguageBase = 100;
  Notice1 plain(english.run, "A message");
  plain.Load();
  EXPECT_EQ(plain.lblMessage.fontName(), "MS Sans Serif");
  EXPECT_EQ(plain.lblMessage.fontCharset(), charset::Ansi);
}

}  // namespace
}  // namespace zeb
