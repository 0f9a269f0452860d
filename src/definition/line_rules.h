// How a setting line is recognised and its value taken. Every section's
// KEY:value lines follow these rules:
//
//   - the line is trimmed of blanks (not tabs) and upper-cased for matching;
//   - a key (colon included) matches anywhere in that line, except the keys
//     that must start it (NAME:, VERSION:);
//   - the value is the rest of the trimmed line after the key, as written;
//   - there are no comments: a line without a key text is ignored;
//   - flags take the number at the start of the value, non-zero meaning on;
//   - integers take that number rounded half to even, within 16 bits;
//   - boolean texts take "True", "False" or a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeb {

enum class KeyPlace { Anywhere, LineStart };

// The value of `key` (written in capitals) in `line`, found in any case, or
// nothing when the line does not carry it.
std::optional<std::string> SettingValue(std::string_view line, std::string_view key,
                                        KeyPlace place = KeyPlace::Anywhere);

// The number at the start of a text: blanks skipped, then digits with an
// optional sign, decimal point and exponent, or "&H" and hexadecimal digits;
// reading stops at the first character that cannot continue the number.
// 0 when there is none.
double LeadingNumber(std::string_view text);

bool FlagValue(std::string_view value);

// Nothing when the number lies outside the 16-bit signed range.
std::optional<std::int16_t> IntegerValue(std::string_view value);

// Nothing when the text is neither "True", "False" nor a number.
std::optional<bool> BooleanTextValue(std::string_view value);

}  // namespace zeb
