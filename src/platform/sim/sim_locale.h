// The simulated computer's language, formats and ANSI code page, from its
// Profile: the system language, the user language (formats), and the code
// page of the system language unless the profile sets one.
#pragma once

#include "platform/locale.h"

namespace zeb::sim {

class Computer;

class SimLocale final : public platform::Locale {
 public:
  explicit SimLocale(Computer& computer) : computer_(computer) {}

  std::uint16_t SystemDefaultLanguage() override;
  std::uint16_t UserDefaultLanguage() override;
  std::uint32_t AnsiCodePage() override;
  std::string FormatShortDate(const platform::LocalTime& time) override;
  std::string FormatLongTime(const platform::LocalTime& time) override;
  std::string DecimalSeparator() override;
  std::string AnsiToUtf8(std::string_view ansi) override;
  std::string Utf8ToAnsi(std::string_view utf8) override;

 private:
  Computer& computer_;
};

}  // namespace zeb::sim
