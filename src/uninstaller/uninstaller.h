// The uninstaller: undoes one installation from its uninstall definition
// file, or registers the restart-time registration list of a program folder.
//
// Command lines (the argument text, without the program's own name):
//   <definition file>                 asks first, then tells the user it is done
//   <definition file> /AUTO           no questions
//   <definition file> /AUTO /NS       ... and shows no window at all
//   <definition file> /AUTO /NS /NR   ... and leaves the <REGISTRY> lines alone
//   /PROCREG:<program folder>         registers the files listed in the
//                                     folder's "ZEBregisf.dat", then removes it
// The definition file may be quoted or not; the switches are read at the end
// and the rest is the path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace zeb {
namespace toolkit {
class Backend;
}

namespace uninstaller {

inline constexpr std::uint32_t kExitSuccess = 0;
inline constexpr std::uint32_t kExitFailure = 2;
// The user answered No to the confirmation question: nothing was changed.
inline constexpr std::uint32_t kExitDeclined = 1;

// The named mutex the uninstaller holds while it runs.
inline constexpr const char* kUninstallerMutex = "ZEBUNINSTALL";

// The last step: the uninstaller's own program file lives in the program
// folder it removes and cannot delete itself while it runs. The logic hands
// the file, and the folders that could only be removed after it, to this
// interface and never deletes its own program file itself.
class SelfRemoval {
 public:
  virtual ~SelfRemoval() = default;
  // Deletes `programPath` once the uninstaller has ended, then each folder
  // of `foldersToRemoveIfEmpty` (in the order given, deepest first) that is
  // empty by then. Called at most once per run, as the last step, while
  // the uninstaller still holds the named mutex (RunUninstaller releases it
  // right afterwards, so a cleaner that opens the mutex here can go on
  // holding it); only when the uninstaller's own file is one the
  // installation listed, and never when the run stopped before undoing
  // anything.
  virtual void RemoveAfterExit(const std::string& programPath,
                               const std::vector<std::string>& foldersToRemoveIfEmpty) = 0;
};

// Runs the uninstaller with the argument text it was started with (without
// its own program name) on the given computer and returns its exit code
// (kExitSuccess; kExitDeclined; kExitFailure when the definition file is
// missing or unreadable, a change could not be undone, or another
// uninstaller still held the mutex after waiting). `programPath` is the uninstaller's own
// program file (full path). Message boxes go through the machine's user
// interface; `forms` is the toolkit backend the run's forms would use.
std::uint32_t RunUninstaller(platform::Machine& machine, toolkit::Backend& forms,
                             const std::string& programPath, const std::string& arguments,
                             SelfRemoval& selfRemoval);

}  // namespace uninstaller
}  // namespace zeb
