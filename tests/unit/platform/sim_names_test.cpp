// Names on the simulated computer: case, short (8.3) names and listing
// patterns, which every file operation relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/sim/case_folding.h"
#include "platform/sim/short_names.h"
#include "platform/sim/wildcard.h"

namespace zeb::sim {
namespace {

TEST(SimNames, CompareWithoutRegardToCase) {
  EXPECT_TRUE(SameName("Program Files", "PROGRAM FILES"));
  EXPECT_TRUE(SameName("\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"));                // été / ÉTÉ
  EXPECT_TRUE(SameName("\xD0\xBF\xD1\x80\xD0\xB8", "\xD0\x9F\xD0\xA0\xD0\x98"));  // при / ПРИ
  EXPECT_FALSE(SameName("a.txt", "a.txt "));
  EXPECT_TRUE(NameLess()("apple", "Banana"));
  EXPECT_FALSE(NameLess()("Banana", "apple"));
}

struct PatternCase {
  const char* name;
  const char* pattern;
  bool matches;
};

class SimPatterns : public testing::TestWithParam<PatternCase> {};

TEST_P(SimPatterns, MatchLikeFindFirstFile) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SimPatterns,
    testing::Values(PatternCase{"readme", "*.*", true},  // *.* also takes names without a dot
                    PatternCase{"a.b.c", "*.*", true},
                    PatternCase{"readme", "*.", true},  // *. takes only names without a dot
                    PatternCase{"a.txt", "*.", false},
                    PatternCase{"A.TXT", "*.txt", true},  // case does not matter
                    PatternCase{"a.b.txt", "*.txt", true}, PatternCase{"a.txt.bak", "*.txt", false},
                    PatternCase{"file.txt", "file?.txt", true},  // ? before a dot may be nothing
                    PatternCase{"file1.txt", "file?.txt", true},
                    PatternCase{"file12.txt", "file?.txt", false},
                    PatternCase{"a.tx", "*.tx?", true}, PatternCase{"setup.exe", "S*", true},
                    PatternCase{"setup.exe", "*p.e*", true}, PatternCase{"setup.exe", "x*", false},
                    PatternCase{"data", "data", true}));

TEST(SimShortNames, GeneratedTheWindowsWay) {
  std::set<std::string> taken;
  auto make = [&taken](const char* name) {
    std::string shortName = MakeShortName(name, [&taken](std::string_view candidate) {
      return taken.contains(std::string(candidate));
    });
    taken.insert(shortName);
    return shortName;
  };
  EXPECT_EQ(make("Program Files"), "PROGRA~1");
  EXPECT_EQ(make("Program Files (x86)"), "PROGRA~2");
  EXPECT_EQ(make("ProgramData"), "PROGRA~3");
  EXPECT_EQ(make("Documents and Settings"), "DOCUME~1");
  EXPECT_EQ(make("index.html"), "INDEX~1.HTM");
  EXPECT_EQ(make("a b+c.text"), "AB_C~1.TEX");
  EXPECT_EQ(make(".profile"), "PROFIL~1");
  for (int i = 4; i <= 9; ++i) make("Program Files");
  EXPECT_EQ(make("Program Files"), "PROGR~10");  // the tail grows into the base
}

TEST(SimShortNames, ValidShortNamesNeedNone) {
  EXPECT_TRUE(IsShortName("README.TXT"));
  EXPECT_TRUE(IsShortName("readme.txt"));
  EXPECT_TRUE(IsShortName("SETUP"));
  EXPECT_FALSE(IsShortName("LongerName.txt"));
  EXPECT_FALSE(IsShortName("a.html"));
  EXPECT_FALSE(IsShortName("two.dots.x"));
  EXPECT_FALSE(IsShortName("with space"));
  EXPECT_FALSE(IsShortName("a+b.txt"));
}

}  // namespace
}  // namespace zeb::sim
