// An error that fails the whole installation whatever the error mode of the
// copy-list entry being processed (a failed redirection switch, a file in
// use during a current-user installation). The file phase lets it through
// to the installation driver's failure handling.
#pragma once

#include "core/run_time_error.h"

namespace zeb {

struct InstallationFailure {
  RunTimeError error;
  // A file in use during a current-user installation: the failure is
  // reported without the log's critical-error block.
  bool fileInUse = false;
};

}  // namespace zeb
