// An installation that never finished: the process was ended from outside
// (the task manager, a power cut) while it changed the computer. The next
// run of the same setup program finds its journal, tells the user, and rolls
// the computer back with the same roll-back a failed installation gets;
// then the run goes on as any other.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/run.h"
#include "engine/install_journal.h"

namespace zeb {

// Looks for journals of the program (JournalFolders) and rolls back each
// one this run may remove; a journal of an installation for all users that
// a less privileged run cannot remove stays for an administrator's run.
// Never raises.
void RecoverInterruptedInstallation(Run& run);

// What a roll-back from a journal undid.
struct RecoveredInstallation {
  std::string programName;  // with its version
  std::size_t changes = 0;  // records of changes the journal held
};

// Rolls back the installation of the journal file at `path` and removes the
// file: only a journal this version reads, this run may remove, and (unless
// `programFolder` is empty) of an installation into that folder. Asks
// `beforeRollBack` first when the journal records changes: false leaves the
// journal as it is. Nothing when nothing was rolled back. Never raises.
std::optional<RecoveredInstallation> RollBackJournalAt(
    Run& run, const std::string& path, const std::string& programFolder,
    const std::function<bool(const JournalContents&)>& beforeRollBack);

}  // namespace zeb
