// Windows date and time pictures ("M/d/yyyy", "h:mm:ss tt"), as
// GetDateFormat and GetTimeFormat read them.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace zeb::sim {

struct TimeMarkers {
  std::string_view am;
  std::string_view pm;
};

// d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh H HH, m mm, s ss, t tt and
// 'quoted text'; day and month names are English. Other characters are
// copied.
std::string FormatPicture(std::string_view picture, const platform::LocalTime& time,
                          TimeMarkers markers);

}  // namespace zeb::sim
