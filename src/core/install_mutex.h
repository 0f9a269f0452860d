// The named mutex "_MSIExecute", held from the first stage to the end of the
// run so that other installers wait for this one.
#pragma once

#include "core/run.h"

namespace zeb {

void AcquireInstallMutex(Run& run);
void ReleaseInstallMutex(Run& run);

}  // namespace zeb
