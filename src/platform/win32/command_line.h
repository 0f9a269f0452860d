// The parts of a Windows command line: the program, named first (in quotes
// when it has blanks), and the argument text after it.
#pragma once

#include <string_view>

namespace zeb::win32 {

struct ProgramToken {
  std::string_view program;  // without its quotes
  bool quoted = false;
  std::string_view rest;     // everything after the token, blanks included
};

// The first token: from an opening quote to the closing one (or the end), or
// up to the first blank (space or tab). Blanks before it are skipped.
ProgramToken SplitProgramToken(std::string_view commandLine);

// The argument text: the command line without the program token and the
// blanks that follow it.
std::string_view ArgumentText(std::string_view commandLine);

}  // namespace zeb::win32
