// Gives a simulated computer the installation animation Setup.exe carries
// (raw-data resource "INSTALLANIMATION"), so that start-up prepares it there
// as it does on Windows.
#pragma once

#include "platform/sim/computer.h"

namespace zeb::resources {

void LoadInstallationAnimation(sim::Computer& computer);

}  // namespace zeb::resources
