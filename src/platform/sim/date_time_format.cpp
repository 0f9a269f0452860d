#include "platform/sim/date_time_format.h"

#include <array>
#include <cstdio>

#include "platform/sim/case_folding.h"

namespace zeb::sim {
namespace {

constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

std::string Number(unsigned value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*u", width, value);
  return text;
}

std::string Field(char letter, std::size_t count, const platform::LocalTime& t,
                  TimeMarkers markers) {
  switch (letter) {
    case 'd':
      if (count == 1) return Number(t.day, 1);
      if (count == 2) return Number(t.day, 2);
      if (count == 3) return std::string(kDays[t.dayOfWeek % 7]).substr(0, 3);
      return kDays[t.dayOfWeek % 7];
    case 'M': {
      unsigned month = t.month >= 1 && t.month <= 12 ? t.month : 1;
      if (count == 1) return Number(month, 1);
      if (count == 2) return Number(month, 2);
      if (count == 3) return std::string(kMonths[month - 1]).substr(0, 3);
      return kMonths[month - 1];
    }
    case 'y':
      if (count <= 2) return Number(t.year % 100, static_cast<int>(count));
      return Number(t.year, 4);
    case 'h': {
      unsigned hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
      return Number(hour, count >= 2 ? 2 : 1);
    }
    case 'H':
      return Number(t.hour, count >= 2 ? 2 : 1);
    case 'm':
      return Number(t.minute, count >= 2 ? 2 : 1);
    case 's':
      return Number(t.second, count >= 2 ? 2 : 1);
    case 't': {
      std::string_view marker = t.hour < 12 ? markers.am : markers.pm;
      if (count >= 2) return std::string(marker);
      std::u32string points = DecodeUtf8(marker);
      return points.empty() ? std::string() : EncodeUtf8(points.substr(0, 1));
    }
    case 'g':
      return {};  // era: nothing for the Gregorian calendar
    default:
      return std::string(count, letter);
  }
}

}  // namespace

std::string FormatPicture(std::string_view picture, const platform::LocalTime& time,
                          TimeMarkers markers) {
  std::string out;
  std::size_t i = 0;
  while (i < picture.size()) {
    char c = picture[i];
    if (c == '\'') {
      // Quoted text; '' inside quotes is one quote.
      ++i;
      while (i < picture.size()) {
        if (picture[i] == '\'') {
          if (i + 1 < picture.size() && picture[i + 1] == '\'') {
            out += '\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out += picture[i++];
      }
      continue;
    }
    if (std::string_view("dMyhHmstg").find(c) != std::string_view::npos) {
      std::size_t count = 1;
      while (i + count < picture.size() && picture[i + count] == c) ++count;
      out += Field(c, count, time, markers);
      i += count;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace zeb::sim
