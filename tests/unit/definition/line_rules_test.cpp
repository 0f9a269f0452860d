#include "definition/line_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zeb {
namespace {

TEST(SettingValue, FindsTheKeyAsTheLineRulesSay) {
  struct Case {
    std::string line;
    std::string key;
    KeyPlace place;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"NAME:My App", "NAME:", KeyPlace::LineStart, "My App"},
      {"   NAME:  My App  ", "NAME:", KeyPlace::LineStart, "  My App"},
      {"name:lower case key", "NAME:", KeyPlace::LineStart, "lower case key"},
      {"\tNAME:after a tab", "NAME:", KeyPlace::LineStart, std::nullopt},
      {"XNAME:not at the start", "NAME:", KeyPlace::LineStart, std::nullopt},
      {"SHOWWELCOME:1", "SHOWWELCOME:", KeyPlace::Anywhere, "1"},
      {"anything before SHOWWELCOME:1", "SHOWWELCOME:", KeyPlace::Anywhere, "1"},
      {"TYPE: PATCH", "TYPE:", KeyPlace::Anywhere, " PATCH"},
      {"no key here", "TYPE:", KeyPlace::Anywhere, std::nullopt},
      {"", "TYPE:", KeyPlace::Anywhere, std::nullopt},
      {"VERSION:", "VERSION:", KeyPlace::LineStart, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingValue(c.line, c.key, c.place), c.value) << "line: " << c.line;
  }
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double number;
  };
  const Case cases[] = {
      {"1", 1},        {"  42", 42},     {"2.5", 2.5},      {"-3", -3},     {"7abc", 7},
      {"abc", 0},      {"", 0},          {"&H10", 16},      {"&hFF", 255},  {"&HFFFF", -1},
      {"&H1A>", 26},   {"1E3", 1000},    {"1e", 1},         {".5", 0.5},    {"+4", 4},
      {"1 2", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.number) << c.text;
}

TEST(IntegerValue, RoundsHalfToEvenWithin16Bits) {
  EXPECT_EQ(IntegerValue("2.5"), 2);
  EXPECT_EQ(IntegerValue("3.5"), 4);
  EXPECT_EQ(IntegerValue("-2.5"), -2);
  EXPECT_EQ(IntegerValue("7"), 7);
  EXPECT_EQ(IntegerValue("none"), 0);
  EXPECT_EQ(IntegerValue("32767"), 32767);
  EXPECT_EQ(IntegerValue("-32768"), -32768);
  EXPECT_EQ(IntegerValue("32768"), std::nullopt);
  EXPECT_EQ(IntegerValue("-32769"), std::nullopt);
}

TEST(FlagAndBooleanText, FollowTheirRules) {
  EXPECT_TRUE(FlagValue("1"));
  EXPECT_TRUE(FlagValue(" 2"));
  EXPECT_FALSE(FlagValue("0"));
  EXPECT_FALSE(FlagValue("yes"));
  EXPECT_FALSE(FlagValue(""));

  EXPECT_EQ(BooleanTextValue("True"), true);
  EXPECT_EQ(BooleanTextValue("false"), false);
  EXPECT_EQ(BooleanTextValue(" TRUE "), true);
  EXPECT_EQ(BooleanTextValue("0"), false);
  EXPECT_EQ(BooleanTextValue("-1"), true);
  EXPECT_EQ(BooleanTextValue("yes"), std::nullopt);
  EXPECT_EQ(BooleanTextValue("1x"), std::nullopt);
  EXPECT_EQ(BooleanTextValue(""), std::nullopt);
}

}  // namespace
}  // namespace zeb
