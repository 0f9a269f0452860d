// Undoing what a failed or cancelled installation changed.
#pragma once

#include "core/run.h"

namespace zeb {

// Undoes the run's registry changes, deletes its copied files and created
// folders, puts overwritten files back and removes a begun restore point;
// never raises.
void RollBack(Run& run);

}  // namespace zeb
