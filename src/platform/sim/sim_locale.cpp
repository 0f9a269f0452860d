#include "platform/sim/sim_locale.h"

#include "platform/sim/code_page.h"
#include "platform/sim/computer.h"
#include "platform/sim/date_time_format.h"
#include "platform/sim/locale_table.h"

namespace zeb::sim {

std::uint16_t SimLocale::SystemDefaultLanguage() { return computer_.profile().systemLanguage; }

std::uint16_t SimLocale::UserDefaultLanguage() {
  return EffectiveUserLanguage(computer_.profile());
}

std::uint32_t SimLocale::AnsiCodePage() { return EffectiveCodePage(computer_.profile()); }

std::string SimLocale::FormatShortDate(const platform::LocalTime& time) {
  const Profile& profile = computer_.profile();
  const LocaleFormats& formats = FormatsOf(UserDefaultLanguage());
  std::string picture =
      profile.shortDateFormat.empty() ? formats.shortDate : profile.shortDateFormat;
  return FormatPicture(picture, time, {formats.am, formats.pm});
}

std::string SimLocale::FormatLongTime(const platform::LocalTime& time) {
  const Profile& profile = computer_.profile();
  const LocaleFormats& formats = FormatsOf(UserDefaultLanguage());
  std::string picture = profile.longTimeFormat.empty() ? formats.longTime : profile.longTimeFormat;
  return FormatPicture(picture, time, {formats.am, formats.pm});
}

std::string SimLocale::DecimalSeparator() {
  const Profile& profile = computer_.profile();
  if (!profile.decimalSeparator.empty()) return profile.decimalSeparator;
  return FormatsOf(UserDefaultLanguage()).decimal;
}

std::string SimLocale::AnsiToUtf8(std::string_view ansi) {
  return sim::AnsiToUtf8(ansi, AnsiCodePage());
}

std::string SimLocale::Utf8ToAnsi(std::string_view utf8) {
  return sim::Utf8ToAnsi(utf8, AnsiCodePage());
}

}  // namespace zeb::sim
