// Numbers as the requirement checks read and write them.
#include "requirements/locale_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace zeb {
namespace {

TEST(NumberText, WritesTheShortestTextThatReadsBackAsTheNumber) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {2400, "2400"},
      {-3, "-3"},
      {0.5, "0.5"},
      {1.25, "1.25"},
      {1e-5, "1e-05"},
      {1e20, "1e+20"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123400000, "123400000"},
      {2399.9999999999995, "2399.9999999999995"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
  EXPECT_EQ(NumberText(1.5, ","), "1,5");
  // The same text as the standard library's shortest one.
  for (double value : {1.0 / 3, 512.75, 3.2e-3, 0.0001, 1234567.125, 7.0e14, 65536.0 / 1024,
                       -2.5e-300, 1.7976931348623157e308, 5e-324}) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(NumberText(value), std::string(buffer, end));
  }
}

TEST(ReadLocaleNumber, ReadsDigitsWithTheLocalesSeparator) {
  EXPECT_EQ(ReadLocaleNumber(" 1,5 ", ","), 1.5);
  EXPECT_EQ(ReadLocaleNumber("-800", "."), -800);
  EXPECT_EQ(ReadLocaleNumber("1.5", ","), std::nullopt);
  EXPECT_EQ(ReadLocaleNumber("", "."), std::nullopt);
}

}  // namespace
}  // namespace zeb
