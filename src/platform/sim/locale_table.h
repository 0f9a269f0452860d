// The regional formats and the ANSI code page of each language the
// simulated computers speak, as Windows has them.
#pragma once

#include <cstdint>
#include <string>

namespace zeb::sim {

struct LocaleFormats {
  const char* shortDate;     // LOCALE_SSHORTDATE picture, "M/d/yyyy"
  const char* longTime;      // LOCALE_STIMEFORMAT picture, "h:mm:ss tt"
  const char* decimal;       // LOCALE_SDECIMAL
  const char* am;            // LOCALE_S1159 (UTF-8)
  const char* pm;            // LOCALE_S2359 (UTF-8)
  const char* abbreviation;  // LOCALE_SABBREVLANGNAME, "ENU"
};

// The formats of a language identifier; English (US) for languages not in
// the table.
const LocaleFormats& FormatsOf(std::uint16_t language);

// The ANSI code page of a language: 932 Japanese, 936 Simplified Chinese,
// 949 Korean, 950 Traditional Chinese, 1250 Central European, 1251
// Cyrillic, 1253 Greek, 1254 Turkish, 1252 the western languages.
std::uint32_t AnsiCodePageOf(std::uint16_t language);

// "00000409": the 8-hexadecimal-digit form of the registry's "Locale" values.
std::string LocaleText(std::uint16_t language);

}  // namespace zeb::sim
