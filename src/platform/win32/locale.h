// The user's language and formats, and the ANSI code page.
#pragma once

#include "platform/locale.h"
#include "platform/win32/windows_api.h"

namespace zeb::win32 {

class RealLocale final : public platform::Locale {
 public:
  std::uint16_t SystemDefaultLanguage() override;
  std::uint16_t UserDefaultLanguage() override;
  std::uint32_t AnsiCodePage() override;
  std::string FormatShortDate(const platform::LocalTime& time) override;
  std::string FormatLongTime(const platform::LocalTime& time) override;
  std::string DecimalSeparator() override;
  std::string AnsiToUtf8(std::string_view ansi) override;
  std::string Utf8ToAnsi(std::string_view utf8) override;
};

}  // namespace zeb::win32
