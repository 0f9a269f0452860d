#include "definition/line_rules.h"

#include <cctype>
#include <cmath>

#include "base/text_rules.h"
#include "definition/line_use.h"
#include "platform/decimal_text.h"

namespace zeb {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of `s` (sign, digits, point,
// exponent); 0 when none.
std::size_t DecimalLength(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

double HexadecimalNumber(std::string_view digits) {
  std::uint32_t value = 0;
  std::size_t count = 0;
  for (char c : digits) {
    int d = std::isxdigit(static_cast<unsigned char>(c))
                ? (IsDigit(c) ? c - '0' : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10)
                : -1;
    if (d < 0 || count == 8) break;
    value = value * 16 + static_cast<std::uint32_t>(d);
    ++count;
  }
  // Up to four digits make a 16-bit number, more a 32-bit one; both signed.
  if (count <= 4) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::string> SettingValue(std::string_view line, std::string_view key,
                                        KeyPlace place) {
  // The line without its outer blanks, looked at in place: most lines do
  // not hold the key.
  const std::string_view trimmed = text::TrimmedView(line);
  // Keys are written in capitals.
  const std::size_t at =
      place == KeyPlace::LineStart
          ? (text::EqualsIgnoringCase(trimmed.substr(0, key.size()), key) ? 0
                                                                          : std::string_view::npos)
          : text::FindIgnoringCase(trimmed, key);
  if (at == std::string_view::npos) return std::nullopt;
  NoteLineUsed();
  return std::string(trimmed.substr(at + key.size()));
}

double LeadingNumber(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  std::string_view s = text.substr(start);
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
    return HexadecimalNumber(s.substr(2));
  }
  std::size_t length = DecimalLength(s);
  if (length == 0) return 0;
  std::string number(s.substr(0, length));
  for (char& c : number) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  return platform::ReadDecimal(number);
}

bool FlagValue(std::string_view value) { return LeadingNumber(value) != 0; }

std::optional<std::int16_t> IntegerValue(std::string_view value) {
  double rounded = std::nearbyint(LeadingNumber(value));  // half to even
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

std::optional<bool> BooleanTextValue(std::string_view value) {
  std::string trimmed = text::UpperCase(text::TrimBlanks(value));
  if (trimmed == "TRUE") return true;
  if (trimmed == "FALSE") return false;
  if (trimmed.empty()) return std::nullopt;
  std::string_view s = trimmed;
  std::size_t length = (s.size() >= 2 && s[0] == '&' && s[1] == 'H')
                           ? (s.find_first_not_of("0123456789ABCDEF", 2) == std::string::npos &&
                                      s.size() > 2
                                  ? s.size()
                                  : 0)
                           : DecimalLength(s);
  if (length != s.size()) return std::nullopt;
  return LeadingNumber(s) != 0;
}

}  // namespace zeb
