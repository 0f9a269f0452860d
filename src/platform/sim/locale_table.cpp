#include "platform/sim/locale_table.h"

#include <array>
#include <cstdio>

namespace zeb::sim {
namespace {

struct Entry {
  std::uint16_t language;
  LocaleFormats formats;
};

constexpr std::array<Entry, 21> kLocales = {{
    {0x0409, {"M/d/yyyy", "h:mm:ss tt", ".", "AM", "PM", "ENU"}},
    {0x0809, {"dd/MM/yyyy", "HH:mm:ss", ".", "AM", "PM", "ENG"}},
    {0x040C, {"dd/MM/yyyy", "HH:mm:ss", ",", "", "", "FRA"}},
    {0x0C0C, {"yyyy-MM-dd", "HH:mm:ss", ",", "", "", "FRC"}},
    {0x040A, {"dd/MM/yyyy", "H:mm:ss", ",", "", "", "ESP"}},
    {0x0C0A, {"dd/MM/yyyy", "H:mm:ss", ",", "", "", "ESN"}},
    {0x080A, {"dd/MM/yyyy", "hh:mm:ss tt", ".", "a.m.", "p.m.", "ESM"}},
    {0x0407, {"dd.MM.yyyy", "HH:mm:ss", ",", "", "", "DEU"}},
    {0x0410, {"dd/MM/yyyy", "HH:mm:ss", ",", "", "", "ITA"}},
    {0x0413, {"d-M-yyyy", "H:mm:ss", ",", "", "", "NLD"}},
    {0x0416, {"dd/MM/yyyy", "HH:mm:ss", ",", "", "", "PTB"}},
    {0x0816, {"dd-MM-yyyy", "HH:mm:ss", ",", "", "", "PTG"}},
    {0x0411,
     {"yyyy/MM/dd", "H:mm:ss", ".", "\xE5\x8D\x88\xE5\x89\x8D", "\xE5\x8D\x88\xE5\xBE\x8C", "JPN"}},
    {0x0412,
     {"yyyy-MM-dd", "tt h:mm:ss", ".", "\xEC\x98\xA4\xEC\xA0\x84", "\xEC\x98\xA4\xED\x9B\x84",
      "KOR"}},
    {0x0404,
     {"yyyy/M/d", "tt hh:mm:ss", ".", "\xE4\xB8\x8A\xE5\x8D\x88", "\xE4\xB8\x8B\xE5\x8D\x88",
      "CHT"}},
    {0x0804,
     {"yyyy/M/d", "H:mm:ss", ".", "\xE4\xB8\x8A\xE5\x8D\x88", "\xE4\xB8\x8B\xE5\x8D\x88", "CHS"}},
    {0x0C04,
     {"d/M/yyyy", "H:mm:ss", ".", "\xE4\xB8\x8A\xE5\x8D\x88", "\xE4\xB8\x8B\xE5\x8D\x88", "ZHH"}},
    {0x1004,
     {"d/M/yyyy", "tt h:mm:ss", ".", "\xE4\xB8\x8A\xE5\x8D\x88", "\xE4\xB8\x8B\xE5\x8D\x88",
      "ZHI"}},
    {0x1404,
     {"d/M/yyyy", "H:mm:ss", ".", "\xE4\xB8\x8A\xE5\x8D\x88", "\xE4\xB8\x8B\xE5\x8D\x88", "ZHM"}},
    {0x0419, {"dd.MM.yyyy", "H:mm:ss", ",", "", "", "RUS"}},
    {0x0415, {"yyyy-MM-dd", "HH:mm:ss", ",", "", "", "PLK"}},
}};

}  // namespace

const LocaleFormats& FormatsOf(std::uint16_t language) {
  for (const Entry& entry : kLocales) {
    if (entry.language == language) return entry.formats;
  }
  return kLocales[0].formats;
}

std::uint32_t AnsiCodePageOf(std::uint16_t language) {
  std::uint16_t primary = language & 0x3FF;
  std::uint16_t sub = language >> 10;
  switch (primary) {
    case 0x11:
      return 932;  // Japanese
    case 0x12:
      return 949;  // Korean
    case 0x04:
      return (sub == 2 || sub == 4) ? 936 : 950;  // Chinese: PRC, Singapore / others
    case 0x19:                                    // Russian
    case 0x22:                                    // Ukrainian
    case 0x23:                                    // Belarusian
    case 0x02:                                    // Bulgarian
      return 1251;
    case 0x05:  // Czech
    case 0x0E:  // Hungarian
    case 0x15:  // Polish
    case 0x18:  // Romanian
    case 0x1B:  // Slovak
    case 0x24:  // Slovenian
      return 1250;
    case 0x08:
      return 1253;  // Greek
    case 0x1F:
      return 1254;  // Turkish
    default:
      return 1252;
  }
}

std::string LocaleText(std::uint16_t language) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(language));
  return text;
}

}  // namespace zeb::sim
