// Where the sections of the definition file lie: their markers and the
// lines their entries are read from.
#pragma once

#include <string_view>

#include "core/definition_file.h"

namespace zeb {

struct SectionMarkers {
  std::string_view begin;
  std::string_view end;
};
// The begin and end markers of each section, matched in upper case.
const SectionMarkers& MarkersOf(Section section);

// The line numbers a section's entries are read from: begin+1 to end-1, or,
// for the three message blocks, begin to end-1. Empty when the begin marker
// is missing, the end marker is missing or lies before the begin marker.
struct LineRange {
  int first = 1;
  int last = 0;
  bool empty() const { return last < first; }
};
LineRange SectionLines(const DefinitionFile& file, Section section);

}  // namespace zeb
