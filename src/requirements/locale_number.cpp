#include "requirements/locale_number.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "base/text_rules.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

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
  double number = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), number);
  return number;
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
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string textValue = error == std::errc() ? std::string(buffer, end) : std::string("0");
  std::size_t point = textValue.find('.');
  if (point != std::string::npos) textValue.replace(point, 1, separator);
  return textValue;
}

}  // namespace zeb
