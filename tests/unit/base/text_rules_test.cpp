// Case rules of the system's texts (UTF-8): ASCII and the two-byte letters
// of the Latin, Greek and Cyrillic alphabets change case; positions found
// ignoring case are positions in the text itself.
#include "base/text_rules.h"

#include <gtest/gtest.h>

namespace zeb::text {
namespace {

TEST(TextRules, UpperCaseAndFindingIgnoringCase) {
  EXPECT_EQ(UpperCase("c:\\program files\\app.exe"), "C:\\PROGRAM FILES\\APP.EXE");
  EXPECT_EQ(UpperCase("déjà vu ÿ привет ωμέγα 日本"), "DÉJÀ VU Ÿ ПРИВЕТ ΩΜέΓΑ 日本");
  struct Case {
    const char* haystack;
    const char* needle;
    std::size_t at;
  };
  const Case cases[] = {
      {"abc<to>def", "<TO>", 3},
      {"ABC", "", 0},
      {"", "", 0},
      {"", "a", std::string::npos},
      {"Größe: <Value>", "<value>", 9},
      {"Größe", "GRÖSSE", std::string::npos},
      {"ein größeres Haus", "GRÖẞ", std::string::npos},
      {"die Größe", "GRÖ", 4},
      {"Файл Program", "program", 9},
      {"файл", "ФАЙЛ", 0},
      {"\xC3", "a", std::string::npos},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindIgnoringCase(c.haystack, c.needle), c.at) << c.haystack << " / " << c.needle;
  }
  EXPECT_TRUE(EqualsIgnoringCase("Setup.EXE", "setup.exe"));
  EXPECT_TRUE(EqualsIgnoringCase("Größe", "GRÖSSE") == false);
  EXPECT_TRUE(EqualsIgnoringCase("привет", "ПРИВЕТ"));
  EXPECT_FALSE(EqualsIgnoringCase("abc", "abd"));
}

}  // namespace
}  // namespace zeb::text
