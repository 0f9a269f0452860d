// Decimal texts of floating-point numbers, by the C library of the system the
// program runs on. On Windows that is msvcrt.dll, which every Windows has:
// the compiler's own conversions would add some 40 KB to every program.
#pragma once

#include <string>

namespace zeb::platform {

// The number a decimal text stands for: an optional sign, digits with an
// optional point, and an optional exponent ("12.5", "-3", ".5", "1E3"). The
// caller has checked the text; the nearest number is returned.
double ReadDecimal(const std::string& text);

// A finite number in scientific notation with a given count of significant
// digits (1 to 17), correctly rounded: 1234.5 with 3 digits is "123" and 3,
// for 1.23e+03.
struct ScientificDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
ScientificDigits ToScientific(double value, int significantDigits);

}  // namespace zeb::platform
