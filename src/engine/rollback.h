// Undoing what a failed or cancelled installation changed.
#pragma once

#include "core/run.h"

namespace zeb {

// Undoes the run's registry changes, deletes its copied files and created
// folders, puts overwritten files back and removes a begun restore point;
// never raises.
void RollBack(Run& run);

// What RollBack undoes of the changes the run's journal records (the run's
// own temporary folder with them), without the other temporary files of the
// running program; for an interrupted installation's journal read back.
void UndoRecordedChanges(Run& run);

}  // namespace zeb
