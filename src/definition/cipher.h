// Enciphered setup definition files: a file whose first line is the marker
// line holds its settings enciphered from line 2 on (see cipher_lines.h).
#pragma once

#include <string_view>

#include "core/run.h"
#include "definition/cipher_lines.h"

namespace zeb {

bool IsCipherMarkerLine(std::string_view line);

// Deciphers lines 2 to the last in place with the built-in pass phrase,
// converting each deciphered line from the ANSI code page as a plain file's
// lines are converted, and empties line 1. A line that cannot be deciphered
// keeps its enciphered text (the settings parser then finds no key in it);
// the result is false when there was such a line.
bool DecipherDefinitionLines(Run& run);

}  // namespace zeb
