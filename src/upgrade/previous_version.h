// Finding the earlier installation an upgrade or a patch applies to.
#pragma once

#include "core/run.h"

namespace zeb {

// Fills the previous-version record; FoundVersionName stays empty when no
// earlier installation is found.
void FindPreviousVersion(Run& run);

}  // namespace zeb
