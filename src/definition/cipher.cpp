#include "definition/cipher.h"

namespace zeb {

bool IsCipherMarkerLine(std::string_view line) { return line == kCipherMarkerLine; }

bool DecipherDefinitionLines(Run& run) {
  DefinitionFile& definition = run.definition;
  bool everyLine = true;
  // The lines hold Base64 text, which reads the same in every code page; what
  // it deciphers to is the ANSI text of the plain line.
  for (int n = 2; n <= definition.LineCount; ++n) {
    std::string& line = definition.Lines[static_cast<std::size_t>(n)];
    std::optional<std::string> plain = DecipherLine(line, BuiltInPassPhrase());
    if (plain) {
      line = run.machine.locale().AnsiToUtf8(*plain);
    } else {
      everyLine = false;
    }
  }
  if (definition.LineCount >= 1) definition.Lines[1].clear();
  return everyLine;
}

}  // namespace zeb
