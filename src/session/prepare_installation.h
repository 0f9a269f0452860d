// Preparing an installation before any interface shows it: the requirement
// gates, the folders and the full settings pass, the base folder and the
// default destination. Every interface and every silent run starts here.
#pragma once

#include <string>

#include "core/run.h"
#include "core/run_time_error.h"

namespace zeb {

// Runs the preparation; a refused requirement ends the run. An unexpected
// run-time error ends it with the "unknown error" notice.
void PrepareInstallation(Run& run);

// The "unknown error" notice of a run-time error while preparing, then the
// end of the run.
[[noreturn]] void StopWithPreparationError(Run& run, const RunTimeError& error);

// The folder a folder list shows when sent to the folder: the folder when it
// can be read, else its drive's root, else the one it showed before.
std::string ListedFolder(Run& run, const std::string& folder, const std::string& before);

// The destination the interface proposes: the default destination, or the
// earlier version's folder for an upgrade that must stay there.
std::string ProposedDestination(const Run& run);

}  // namespace zeb
