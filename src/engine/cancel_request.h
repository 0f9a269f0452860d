// Cancel while the installation runs. The interface only records the
// user's request (its Cancel button runs inside the driver's message
// pumping, in the middle of a phase); the driver honours it between two
// phases, where the computer is in a state that can be undone.
#pragma once

#include "core/run.h"

namespace zeb {

// Records the user's Cancel: true when the installation can be cancelled
// now (CancelAllowed), false when Cancel does nothing at this point.
bool RequestCancel(Run& run);

// Between two phases: a recorded request ends the installation. Before the
// uninstall definition file exists the installation is rolled back; after
// it, the new uninstaller removes it ("/AUTO"). Either way the user is told
// and the run ends. When that uninstaller is not there, the request is
// dropped and the installation goes on to its end.
void HonourCancelRequest(Run& run);

}  // namespace zeb
