// Reading a text file the system keeps in the ANSI code page, line by line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/run.h"

namespace zeb {

// The file's lines in UTF-8, each ended by CR LF, CR or LF (dropped);
// nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadTextFileLines(Run& run, const std::string& path);

// The lines of a text, each ended by CR LF, CR or LF (dropped).
std::vector<std::string> SplitTextLines(std::string_view contents);

}  // namespace zeb
