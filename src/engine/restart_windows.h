// Restarting Windows at the user's request: the notice dialog's restart box
// and the finishing actions.
#pragma once

#include "core/run.h"

namespace zeb {

// Asks Windows to restart (without forcing programs to close). On NT the
// shutdown privilege is enabled first; when that fails, nothing happens.
void RestartWindows(Run& run);

}  // namespace zeb
