// The cleaner: the copy of the uninstaller that runs from the temporary
// folder (clean_up_command.h) and removes what the uninstaller could not
// remove while it ran.
#pragma once

#include <cstdint>

#include "apps/uninstall/clean_up_command.h"
#include "platform/machine.h"

namespace zeb::uninstall {

// Waits for the uninstaller's process to end, deletes its program file
// (scheduled for the next restart when it stays in use), removes the listed
// folders that are empty, deepest first, and schedules the cleaner's own
// program file for deletion at the next restart. Every failure is ignored;
// the exit code is 0.
std::uint32_t RunCleaner(platform::Machine& machine, const CleanUpOrder& order);

}  // namespace zeb::uninstall
