// The message catalogue: the twelve language blocks as the build generates
// them, and LoadText reading them through the computer's string table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/run_time_error.h"
#include "resources/string_table.h"
#include "run_on_computer.h"
#include "text/catalogue.h"
#include "text/language.h"

namespace zeb {
namespace {

using resources::CatalogueStrings;
using resources::FindCatalogueString;

bool LacksMessage86(std::int16_t base) { return base == 800 || base == 900 || base == 1100; }

// The message numbers of every block, by base; a string outside every
// block is filed under base 0.
std::map<int, std::set<int>> MessagesByBase() {
  std::map<int, std::set<int>> blocks;
  for (const auto& entry : CatalogueStrings()) {
    int id = static_cast<int>(entry.id);
    const Language* language = LanguageWithBase((id - 1) / 100 * 100);
    int n = language ? id - language->base : 0;
    blocks[language && n <= 86 ? language->base : 0].insert(n > 0 ? n : id);
  }
  return blocks;
}

TEST(CatalogueBlocks, EveryLanguageHasTheMessagesOfTheEnglishBlock) {
  std::set<int> english;
  for (int n = 1; n <= 86; ++n) {
    if (n != 70 && n != 71) english.insert(n);  // the English block has no +70, +71
  }
  auto blocks = MessagesByBase();
  EXPECT_EQ(blocks.count(0), 0u) << "strings outside every language block";
  for (const Language& language : Languages()) {
    std::set<int> expected = english;
    if (LacksMessage86(language.base)) expected.erase(86);
    EXPECT_EQ(blocks[language.base], expected) << language.keyword;
  }
}

TEST(CatalogueBlocks, EnglishTextsAreTheSystemsOwn) {
  const std::map<int, std::string> quoted = {
      {1, "Welcome to"},
      {5, ".  When you are ready, click the 'Install Now' button and "},
      {6, " will be installed."},
      {21, ".  Please wait..."},
      {34, "Setup Error! Did you extract your files?  This setup program could not access one or "
           "more of the files it needed.  If you received this program as a .ZIP file, make sure "
           "you EXTRACT all of the files to the same folder before running Setup."},
      {64, "ERROR: It appears that you are not an administrator.  In order to install this "
           "program, you must have administrator-level rights.  To install it, run this program "
           "as an administrator.  If you right-click on this .EXE and you see an option that says "
           "\"Run as\" you can use the window that appears to run this program as an "
           "administrator as long as you know the administrator password."},
      {84, "It is recommended that you allow this setup program to close them for you, but if "
           "you need to save anything in any open program, please do so now before clicking "
           "\"Yes.\""},
      {86, "To start installation of this missing component, click the button below."},
  };
  for (const auto& [n, text] : quoted) {
    EXPECT_EQ(FindCatalogueString(100 + n).value_or("(none)"), text) << "+" << n;
  }
}

// Fragments are joined with names at run time: a blank lost or added at
// their edges shows in the joined sentence.
TEST(CatalogueBlocks, OnlyTheJoiningFragmentsHaveBlanksAtTheirEdges) {
  for (const Language& language : Languages()) {
    for (int n = 1; n <= 86; ++n) {
      auto text = FindCatalogueString(language.base + n);
      if (!text) continue;
      SCOPED_TRACE(std::string(language.keyword) + " +" + std::to_string(n));
      ASSERT_FALSE(text->empty());
      if (n != 5) {  // +5 may end with the blank before the name
        EXPECT_NE(text->back(), ' ');
      }
      EXPECT_EQ(text->front() == ' ', n == 6);
    }
  }
}

TEST(CatalogueBlocks, RunTimeTextRulesHoldInEveryLanguage) {
  for (const Language& language : Languages()) {
    SCOPED_TRACE(language.keyword);
    // The splash window falls back to English when its welcome text shows "??".
    EXPECT_EQ(FindCatalogueString(language.base + 1)->find("??"), std::string_view::npos);
    // The wizard shows +21 from its third character on: the first two are
    // the full stop and blanks that join it to the program's name.
    std::string_view wait = *FindCatalogueString(language.base + 21);
    EXPECT_TRUE(wait.starts_with(".  ") || wait.starts_with("\u3002 ")) << wait;
  }
  // Russian puts the program's name and version where +31 has "...".
  EXPECT_NE(FindCatalogueString(1231)->find(" ... "), std::string_view::npos);
}

TEST(LoadText, ReadsEveryStringOfTheChosenBlockFromTheComputer) {
  testing::RunOnComputer fixture;
  zeb::Run& run = fixture.run;
  for (const Language& language : Languages()) {
    run.state.LanguageBase = language.base;
    for (int n = 1; n <= 86; ++n) {
      auto expected = FindCatalogueString(language.base + n);
      if (!expected) continue;
      EXPECT_EQ(LoadText(run, n), *expected) << language.keyword << " +" << n;
    }
  }
  run.state.LanguageBase = 800;
  EXPECT_EQ(LoadText(run, 1), "\u3088\u3046\u3053\u305D");  // Japanese "Welcome to"
}

TEST(LoadText, AMessageTheBlockLacksFails) {
  testing::RunOnComputer fixture;
  zeb::Run& run = fixture.run;
  struct Case {
    std::int16_t base;
    int n;
    bool present;
  };
  const Case cases[] = {
      {800, 86, false}, {900, 86, false},  {1100, 86, false}, {1000, 86, true},
      {100, 86, true},  {100, 70, false},  {100, 71, false},  {1200, 87, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " +" + std::to_string(c.n));
    run.state.LanguageBase = c.base;
    EXPECT_EQ(TryLoadText(run, c.n).has_value(), c.present);
    if (c.present) continue;
    try {
      LoadText(run, c.n);
      ADD_FAILURE() << "no run-time error";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.number, kResourceNotFoundError);
      EXPECT_NE(error.description.find(std::to_string(c.base + c.n)), std::string::npos)
          << error.description;
    }
  }
}

}  // namespace
}  // namespace zeb
