#include "platform/decimal_text.h"

#include <cstdio>
#include <cstdlib>

namespace zeb::platform {

double ReadDecimal(const std::string& text) {
#ifdef _WIN32
  // msvcrt.dll's; the compiler's headers turn strtod into their own.
  return std::atof(text.c_str());
#else
  return std::strtod(text.c_str(), nullptr);
#endif
}

ScientificDigits ToScientific(double value, int significantDigits) {
  // "-d.ddde+dd": msvcrt.dll writes at least three exponent digits, the
  // others two.
  char text[48] = {};
#ifdef _WIN32
  _snprintf(text, sizeof text - 1, "%.*e", significantDigits - 1, value);
#else
  std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, value);
#endif
  ScientificDigits result;
  const char* at = text;
  if (*at == '-') {
    result.negative = true;
    ++at;
  }
  for (; *at != '\0' && *at != 'e'; ++at) {
    if (*at != '.') result.digits += *at;
  }
  if (*at == 'e') result.exponent = std::atoi(at + 1);
  if (result.digits.empty()) result.digits = "0";  // never for a finite number
  return result;
}

}  // namespace zeb::platform
