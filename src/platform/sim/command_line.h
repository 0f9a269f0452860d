// How CreateProcess finds the program in a command line given without a
// separate program name.
//
// A quoted first token is the program. Otherwise Windows tries the text up
// to each blank in turn, from the shortest: "C:\Program Files\App\a.exe -x"
// first tries "C:\Program" (which is why unquoted paths with blanks can
// start another program), then "C:\Program Files\App\a.exe".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeb::sim {

struct ProgramCandidate {
  std::string program;    // without quotes
  std::string arguments;  // the rest, without leading blanks
};

std::vector<ProgramCandidate> ProgramCandidates(std::string_view commandLine);

// The last name of the path has an extension (".exe" is added otherwise).
bool HasExtension(std::string_view path);

}  // namespace zeb::sim
