// The yes/no questions: closing running programs, and creating the folder.
#include <gtest/gtest.h>

#include "setup_fixture.h"
#include "ui/create_dir.h"
#include "ui/close_programs_question.h"

namespace zeb {
namespace {

using testing::SetupFixture;

TEST(InstallQuestion, YesContinuesNoAndTheCloseBoxDoNot) {
  struct Case {
    const char* answer;
    bool continues;
  };
  const Case cases[] = {
      {"InstallQuestion: press cmdYes", true},
      {"InstallQuestion: press cmdNo", false},
      {"InstallQuestion: close", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    SetupFixture setup;
    setup.forms.Answer(c.answer);
    InstallQuestion question(setup.run);
    question.ContinueSelected = !c.continues;
    question.Show(toolkit::ShowMode::Modal);
    EXPECT_EQ(question.ContinueSelected, c.continues);
  }
}

TEST(InstallQuestion, TheMessageNamesPatchOrUpgrade) {
  struct Case {
    int languageBase;
    const char* declaredType;
    std::string first;
    std::string caption;
  };
  const Case cases[] = {
      {100, "Patch", "In order to patch this program, it is important", "Setup"},
      {100, "Application", "In order to upgrade this program, it is important", "Setup"},
      {200, "Patch", "Pour mettre à jour ce programme", "Avis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declaredType);
    SetupFixture setup;
    setup.run.state.LanguageBase = static_cast<std::int16_t>(c.languageBase);
    setup.run.state.settings.program.DeclaredInstallType = c.declaredType;
    InstallQuestion question(setup.run);
    question.Load();
    const std::string& message = question.lblMessage.caption();
    EXPECT_EQ(message.rfind(c.first, 0), 0u) << message;
    EXPECT_NE(message.find(".\r\n\r\n"), std::string::npos) << message;
    EXPECT_EQ(question.caption(), c.caption);
    EXPECT_EQ(question.lblMessage.width(), 6300);
    EXPECT_EQ(question.cmdYes.top(), question.lblMessage.top() + question.lblMessage.height() + 200);
    EXPECT_EQ(question.cmdNo.top(), question.cmdYes.top());
    EXPECT_EQ(question.height(), question.cmdYes.top() + question.cmdYes.height() + 600);
    EXPECT_EQ(question.width(), question.lblMessage.left() + 6300 + 200);
  }
}

TEST(CreateDir, YesCreatesNoAndTheCloseBoxDoNot) {
  struct Case {
    const char* answer;
    bool create;
  };
  const Case cases[] = {
      {"CreateDir: press cmdYes", true},
      {"CreateDir: key Enter", true},
      {"CreateDir: press cmdNo", false},
      {"CreateDir: close", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    SetupFixture setup;
    setup.forms.Answer(c.answer);
    CreateDir question(setup.run);
    question.Create = !c.create;
    question.Show(toolkit::ShowMode::Modal);
    EXPECT_EQ(question.Create, c.create);
    auto window = setup.forms.transcript().Windows("CreateDir").front();
    EXPECT_EQ(window.caption, "Create Folder?");
  }
}

TEST(CreateDir, KoreanGetsTheKoreanFont) {
  SetupFixture setup;
  setup.run.state.LanguageBase = 900;
  CreateDir question(setup.run);
  question.Load();
  for (const toolkit::Control* control : question.controls()) {
    EXPECT_EQ(control->fontCharset(), toolkit::charset::Hangul) << control->name();
  }
}

}  // namespace
}  // namespace zeb
