// The answers' grammar: what a rule means, and the faults it names.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/events.h"
#include "forms/headless/script.h"

namespace zeb::toolkit::headless {
namespace {

// A rule written back as the transcript describes it, with its window and flags.
std::string Summary(const Rule& rule) {
  std::string text = rule.always ? "always " : "";
  if (rule.whileBusy) text += "busy ";
  text += rule.window.formName.empty() ? "~" + rule.window.captionContains : rule.window.formName;
  for (const Action& action : rule.actions) text += " | " + DescribeAction(action);
  return text;
}

TEST(AnswerScript, ParsesRules) {
  std::pair<std::string, std::string> cases[] = {
      {"CreateDir: press cmdYes", "CreateDir | press cmdYes"},
      {"~Notice: press \"OK\"", "~Notice | press \"OK\""},
      {"~\"Install: Notice\" : click lblChange", "~Install: Notice | press lblChange"},
      {"frmWizard1: untick chkDesktop; tick chkPrograms; press cmdGoNext",
       "frmWizard1 | untick chkDesktop | tick chkPrograms | press cmdGoNext"},
      {"always busy frmWizard1: press cmdGoEnd", "always busy frmWizard1 | press cmdGoEnd"},
      {"Install: type Text1 \"C:\\\\My \\\"Apps\\\"\"", "Install | type Text1 \"C:\\My \"Apps\"\""},
      {"frmFolderBrowse: select Drive1 d; select Dir1 Apps; choose optAll",
       "frmFolderBrowse | select Drive1 \"d\" | select Dir1 \"Apps\" | choose optAll"},
      {"Patch1: close", "Patch1 | close"},
      {"Install: key Alt+F12; wait 1500", "Install | key \"Alt+F12\" | wait 1500"},
      {"frmWizard1: menu \"About This Install\"", "frmWizard1 | menu \"About This Install\""},
  };
  for (const auto& [text, summary] : cases) {
    EXPECT_EQ(Summary(ParseRule(text)), summary) << text;
  }
}

TEST(AnswerScript, NamesTheFaultOfABadRule) {
  std::pair<std::string, std::string> cases[] = {
      {"CreateDir press cmdYes", "missing \":\" after the window"},
      {"CreateDir:", "missing an action"},
      {"CreateDir: push cmdYes", "unknown action \"push\""},
      {"CreateDir: press", "missing the control to act on"},
      {"CreateDir: press cmdYes;", "missing an action"},
      {"Install: type Text1", "missing the text"},
      {"Install: menu", "missing the menu entry"},
      {"Install: key Alt+F13x", "unknown key \"Alt+F13x\""},
      {"Install: key Meta+F1", "unknown key"},
      {"Install: wait soon", "\"soon\" is not a number of milliseconds"},
      {"~\"Notice: press OK", "a quoted text has no closing quote"},
      {"Notice1: press cmdOK extra", "unexpected text after the last action"},
      {": press cmdOK", "missing the window"},
  };
  for (const auto& [text, fault] : cases) {
    try {
      ParseRule(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::invalid_argument& error) {
      std::string message = error.what();
      EXPECT_NE(message.find(fault), std::string::npos) << text << ": " << message;
      EXPECT_EQ(message.rfind("answer \"" + text + "\": ", 0), 0u) << message;
    }
  }
}

TEST(AnswerScript, Keys) {
  struct Case {
    std::string text;
    int keyCode;
    int shiftMask;
  } cases[] = {
      {"Alt+F11", keys::F11, shift::Alt},
      {"alt+f12", keys::F12, shift::Alt},
      {"Ctrl+Shift+a", 'A', shift::Ctrl | shift::Shift},
      {"Enter", keys::Return, shift::None},
      {"Esc", keys::Escape, shift::None},
      {"F24", keys::F1 + 23, shift::None},
  };
  for (const Case& c : cases) {
    int keyCode = 0;
    int shiftMask = -1;
    ASSERT_TRUE(ParseKeys(c.text, keyCode, shiftMask)) << c.text;
    EXPECT_EQ(keyCode, c.keyCode) << c.text;
    EXPECT_EQ(shiftMask, c.shiftMask) << c.text;
  }
  int keyCode = 0;
  int shiftMask = 0;
  EXPECT_FALSE(ParseKeys("F25", keyCode, shiftMask));
  EXPECT_FALSE(ParseKeys("Hyper+F1", keyCode, shiftMask));
}

}  // namespace
}  // namespace zeb::toolkit::headless
