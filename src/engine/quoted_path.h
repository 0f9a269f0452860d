// A path as the program part of a command line: in double quotes, so that a
// path with blanks neither breaks the call nor starts another program.
#pragma once

#include <string>

namespace zeb {

inline std::string QuotedPath(const std::string& path) { return "\"" + path + "\""; }

}  // namespace zeb
