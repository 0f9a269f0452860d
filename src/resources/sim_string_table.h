// Gives a simulated computer the string table Setup.exe carries, so that
// the catalogue reads on it what it reads on Windows.
#pragma once

#include "platform/sim/computer.h"

namespace zeb::resources {

void LoadStringTable(sim::Computer& computer);

}  // namespace zeb::resources
