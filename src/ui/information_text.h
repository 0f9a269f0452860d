// The information (licence or disclaimer) file as the disclaimer dialog and
// the wizard's information screen show it.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// The file's text. A byte-order mark says how the rest is encoded and is
// not shown; a file without one is ANSI text, kept whole. A file that
// cannot be read ends the run with its notice.
std::string ReadInformationText(Run& run, const std::string& path);

}  // namespace zeb
