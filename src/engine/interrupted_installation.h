// An installation that never finished: the process was ended from outside
// (the task manager, a power cut) while it changed the computer. The next
// run of the same setup program finds its journal, tells the user, and rolls
// the computer back with the same roll-back a failed installation gets;
// then the run goes on as any other.
#pragma once

#include "core/run.h"

namespace zeb {

// Looks for journals of the program (JournalFolders) and rolls back each
// one this run may remove; a journal of an installation for all users that
// a less privileged run cannot remove stays for an administrator's run.
// Never raises.
void RecoverInterruptedInstallation(Run& run);

}  // namespace zeb
