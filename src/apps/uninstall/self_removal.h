// How the uninstaller's own program file goes: a copy of the program in the
// temporary folder, started with the cleaning switch (clean_up_command.h),
// deletes it and the emptied folders once the uninstaller has ended.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"
#include "uninstaller/uninstaller.h"

namespace zeb::uninstall {

class CleanerSelfRemoval final : public uninstaller::SelfRemoval {
 public:
  explicit CleanerSelfRemoval(platform::Machine& machine) : machine_(machine) {}

  // Copies the program into the temporary folder and starts the copy. The
  // copy is given a handle to the uninstaller's mutex, so a setup program
  // that waits for the mutex to go waits for the cleaning too. When the copy
  // cannot be made or started, the program file simply stays.
  void RemoveAfterExit(const std::string& programPath,
                       const std::vector<std::string>& foldersToRemoveIfEmpty) override;

 private:
  platform::Machine& machine_;
};

// The name of the cleaner copy of this process: "ZEBClean" + process id +
// ".exe", in a private folder of the temporary folder.
std::string CleanerCopyName(std::uint32_t processId);

}  // namespace zeb::uninstall
