// Decimal texts by the system's C library: correctly rounded digits and
// readings, also where a careless conversion goes wrong. The Wine runner
// builds the same cases into the Windows platform tests (msvcrt.dll).
#include "platform/decimal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zeb::platform {
namespace {

TEST(DecimalText, ScientificDigitsAreCorrectlyRounded) {
  struct Case {
    double value;
    int digits;
    bool negative;
    const char* expected;
    int exponent;
  };
  const Case cases[] = {
      {0, 1, false, "0", 0},
      {2400, 2, false, "24", 3},
      {-3, 1, true, "3", 0},
      {1234.5, 3, false, "123", 3},
      {9.96, 2, false, "10", 1},  // the rounding carries into the exponent
      {1e-5, 1, false, "1", -5},
      {0.1 + 0.2, 17, false, "30000000000000004", -1},
      {2399.9999999999995, 17, false, "23999999999999995", 3},
      {1.7976931348623157e308, 17, false, "17976931348623157", 308},
      {-2.5e-300, 2, true, "25", -300},
      {5e-324, 1, false, "5", -324},
  };
  for (const Case& c : cases) {
    ScientificDigits number = ToScientific(c.value, c.digits);
    EXPECT_EQ(number.negative, c.negative) << c.expected;
    EXPECT_EQ(number.digits, c.expected);
    EXPECT_EQ(number.exponent, c.exponent) << c.expected;
  }
}

TEST(DecimalText, ReadsTheNearestNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"12.5", 12.5},
      {"-3", -3},
      {".5", 0.5},
      {"+7.", 7},
      {"1E3", 1000},
      {"2.5e-300", 2.5e-300},
      {"0.30000000000000004", 0.1 + 0.2},
      {"2399.9999999999995", 2399.9999999999995},
      {"1.7976931348623157e+308", 1.7976931348623157e308},
      {"4.9406564584124654e-324", 5e-324},
      {"9007199254740993", 9007199254740992.0},  // halfway: to the even neighbour
  };
  for (const Case& c : cases) EXPECT_EQ(ReadDecimal(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace zeb::platform
