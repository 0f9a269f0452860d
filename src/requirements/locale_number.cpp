#include "requirements/locale_number.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "base/text_rules.h"
#include "platform/decimal_text.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string ScientificText(const platform::ScientificDigits& number) {
  std::string text = number.negative ? "-" : "";
  text += number.digits.front();
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  const int exponent = std::abs(number.exponent);
  text += number.exponent < 0 ? "e-" : "e+";
  if (exponent < 10) text += '0';
  return text + std::to_string(exponent);
}

std::string PlainText(const platform::ScientificDigits& number) {
  std::string text = number.negative ? "-" : "";
  const std::string& digits = number.digits;
  const int whole = number.exponent + 1;  // digits before the point
  if (whole <= 0) return text + "0." + std::string(-whole, '0') + digits;
  if (static_cast<std::size_t>(whole) >= digits.size()) {
    return text + digits + std::string(whole - digits.size(), '0');
  }
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

// The shortest text that reads back as the same number: the fewest
// digits, written plainly or with an exponent, whichever is shorter
// ("2400", "0.5", "1e-05", "7e+14").
std::string ShortestText(double value) {
  constexpr int kMostDigits = 17;  // always enough for a double
  platform::ScientificDigits number;
  std::string scientific;
  for (int precision = 1; precision <= kMostDigits; ++precision) {
    number = platform::ToScientific(value, precision);
    scientific = ScientificText(number);
    if (platform::ReadDecimal(scientific) == value) break;
  }
  std::string plain = PlainText(number);
  return plain.size() <= scientific.size() ? plain : scientific;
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
  return platform::ReadDecimal(plain);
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
