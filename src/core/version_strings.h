#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// A text of a file's version resource ("FileDescription", "Comments", ...),
// from the string table of its first translation; "" when anything is
// missing. At most 255 characters, cut at the first NUL.
std::string GetFileVersionString(Run& run, const std::string& path, const std::string& name);

}  // namespace zeb
