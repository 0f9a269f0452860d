#include "requirements/locale_number.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/text_rules.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The shortest text that reads back as the same number: the fewest
// digits, written plainly or with an exponent, whichever is shorter
// ("2400", "0.5", "1e-05", "7e+14").
std::string ShortestText(double value) {
  char scientific[40];
  int precision = 1;
  for (; precision < 17; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", precision - 1, value);
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  char plain[400];
  std::snprintf(plain, sizeof plain, "%.*f", std::max(0, precision - 1 - exponent), value);
  return std::strlen(plain) <= std::strlen(scientific) ? plain : scientific;
}

}  // namespace

std::optional<double> ReadLocaleNumber(std::string_view text, std::string_view separator) {
  std::string trimmed = text::TrimBlanks(text);
  std::string plain;  // the number with a "." in place of the separator
  std::size_t at = 0;
  if (at < trimmed.size() && trimmed[at] == '-') plain += trimmed[at++];
  bool digits = false;
  while (at < trimmed.size() && IsDigit(trimmed[at])) {
    plain += trimmed[at++];
    digits = true;
  }
  if (!separator.empty() && trimmed.compare(at, separator.size(), separator) == 0) {
    at += separator.size();
    plain += '.';
    while (at < trimmed.size() && IsDigit(trimmed[at])) {
      plain += trimmed[at++];
      digits = true;
    }
  }
  if (!digits || at != trimmed.size()) return std::nullopt;
  // Only digits and one point are left, which any C locale reads alike.
  return std::strtod(plain.c_str(), nullptr);
}

std::optional<double> NumberBeforeLetter(Run& run, std::string_view text, char letter) {
  std::string trimmed = text::TrimBlanks(text);
  std::size_t at = trimmed.find(letter);
  if (at == std::string::npos) return std::nullopt;
  return ReadLocaleNumber(std::string_view(trimmed).substr(0, at), DecimalSeparator(run));
}

double RoundHalfEven(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;  // the default rounding mode is half to even
}

std::string NumberText(double value, std::string_view separator) {
  std::string textValue = std::isfinite(value) ? ShortestText(value) : std::string("0");
  std::size_t point = textValue.find('.');
  if (point != std::string::npos) textValue.replace(point, 1, separator);
  return textValue;
}

}  // namespace zeb
