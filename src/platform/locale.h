// The user's language and formats, and the ANSI code page in which the
// system's text files are kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zeb::platform {

class Locale {
 public:
  virtual ~Locale() = default;

  virtual std::uint16_t SystemDefaultLanguage() = 0;  // GetSystemDefaultLangID
  virtual std::uint16_t UserDefaultLanguage() = 0;    // GetUserDefaultLangID
  virtual std::uint32_t AnsiCodePage() = 0;           // GetACP

  // The date in the user's short-date format and the time in the user's
  // long-time format (GetDateFormat / GetTimeFormat).
  virtual std::string FormatShortDate(const LocalTime& time) = 0;
  virtual std::string FormatLongTime(const LocalTime& time) = 0;
  // LOCALE_SDECIMAL of the user's locale.
  virtual std::string DecimalSeparator() = 0;

  // Conversion at the boundary of files kept in the ANSI code page.
  // Characters the code page cannot hold become "?".
  virtual std::string AnsiToUtf8(std::string_view ansi) = 0;
  virtual std::string Utf8ToAnsi(std::string_view utf8) = 0;
};

}  // namespace zeb::platform
