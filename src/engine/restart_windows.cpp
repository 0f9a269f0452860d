#include "engine/restart_windows.h"

#include "platform/processes.h"

namespace zeb {
namespace {

constexpr std::int32_t kNtPlatform = 2;

}  // namespace

void RestartWindows(Run& run) {
  platform::Processes& processes = run.machine.processes();
  // Enabling fails too when the token does not hold the privilege at all
  // (not all assigned): Windows would refuse the restart anyway.
  if (run.state.facts.OsPlatform == kNtPlatform &&
      !processes.EnablePrivilege("SeShutdownPrivilege")) {
    return;
  }
  (void)processes.ExitWindows(platform::exit_windows::Reboot);
}

}  // namespace zeb
