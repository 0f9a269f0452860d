// Running programs that block an upgrade or a patch: the programs whose
// files the installation is about to replace, found among the running
// processes, and ended when the user agrees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/run.h"

namespace zeb {

// One running process as the check sees it.
struct ListedProcess {
  std::string path;  // its program file
  std::uint32_t id = 0;
  std::optional<std::uint32_t> sessionId;
};

// A process found to block the installation.
struct BlockingProcess {
  std::uint32_t id = 0;
  std::string path;
  friend bool operator==(const BlockingProcess&, const BlockingProcess&) = default;
};

// What one check gathers: the running processes in their enumeration
// order, the matches (a process may appear more than once), and whether a
// process of the new program folder matched.
struct BlockingProcessCheck {
  std::vector<ListedProcess> processes;
  std::vector<BlockingProcess> BlockingProcesses;
  bool installFolderMatch = false;
  // The setup program's own process and session: never matched.
  std::uint32_t ownProcessId = 0;
  std::optional<std::uint32_t> ownSessionId;
};

// Fills the process list afresh and clears the matches; true when the list
// is not empty. A process whose program path cannot be read is not listed.
bool ListRunningProcesses(Run& run, BlockingProcessCheck& check);

// Appends every listed process (but the first one enumerated, the setup
// program's own and those of other sessions) whose program is `path`, or,
// in folder mode, lies in the folder `path`. On XP x64 a bare program name
// also matches the file name of `path`, unless it is one of the setup
// builder's own programs. The number of matches appended.
std::size_t MatchProcesses(Run& run, BlockingProcessCheck& check, const std::string& path,
                           bool folderMode);

// Ends the blocking processes: their windows are asked to close first, and
// a process still running after a short wait is terminated. True when every
// one has ended.
bool EndBlockingProcesses(Run& run, const std::vector<BlockingProcess>& processes);

// Switches the debug privilege of the program's own token on or off.
bool SetDebugPrivilege(Run& run, bool on);

// The check of an upgrade or a patch before anything is changed: finds the
// running programs of the files to be installed, of the new and of the
// earlier program folder, asks whether they may be ended (in a silent run
// they are), ends them, and ends the setup run when an upgrade into the same
// folder cannot go on.
void CheckBlockingProcesses(Run& run);

}  // namespace zeb
