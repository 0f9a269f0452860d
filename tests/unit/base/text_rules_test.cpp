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
      // Keys and tags are found by their last character that is no letter.
      {":ab:", "AB:", 1},
      {"key Key:x", "KEY:", 4},
      {"overwrite:1", "OVERWRITE:", 0},
      {"abc:", "XBC:", std::string::npos},
      {"a<b>c<TO>", "<to>", 5},
      {"file*.txt", "*.", 4},
      {"*", "*.", std::string::npos},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindIgnoringCase(c.haystack, c.needle), c.at) << c.haystack << " / " << c.needle;
  }
  EXPECT_TRUE(EqualsIgnoringCase("Setup.EXE", "setup.exe"));
  EXPECT_TRUE(EqualsIgnoringCase("Größe", "GRÖSSE") == false);
  EXPECT_TRUE(EqualsIgnoringCase("привет", "ПРИВЕТ"));
  EXPECT_FALSE(EqualsIgnoringCase("abc", "abd"));
}

TEST(TextRules, AsciiTextIsFoundByEveryByteWhereverItLies) {
  EXPECT_TRUE(IsAsciiText(""));
  EXPECT_TRUE(IsAsciiText("SETUP.EXE<TO><PROGRAMFOLDER>\\SETUP.EXE"));
  // A byte above 0x7F at each place of a text longer than one block of eight.
  const std::string ascii = "0123456789abcdefXYZ";
  for (std::size_t at = 0; at < ascii.size(); ++at) {
    std::string text = ascii;
    text[at] = '\xE9';
    EXPECT_FALSE(IsAsciiText(text)) << at;
  }
  EXPECT_EQ(UpperCase("abc<to>xyz{}"), "ABC<TO>XYZ{}");
}

}  // namespace
}  // namespace zeb::text
