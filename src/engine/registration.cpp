#include "engine/registration.h"

#include "core/file_checks.h"
#include "engine/quoted_path.h"
#include "engine/run_and_wait.h"

namespace zeb {
namespace {

constexpr std::uint32_t kRegistrationTimeLimit = 10000;  // milliseconds

}  // namespace

bool RegisterServer32(Run& run, const std::string& path, bool unregister) {
  if (!FileExists(run, path)) return false;
  // A thread that has not ended in time is left to itself (the platform
  // keeps its library loaded); the registration counts as failed.
  return run.machine.processes()
      .CallRegistrationEntry(path, !unregister, kRegistrationTimeLimit)
      .ok();
}

bool RegisterServer64(Run& run, const std::string& systemFolder, const std::string& path,
                      bool unregister) {
  std::string program = systemFolder + "\\regsvr32.exe";
  if (!FileExists(run, program)) return false;
  return RunAndWait(run, QuotedPath(program) + (unregister ? " /u /s " : " /s ") +
                             QuotedPath(path));
}

}  // namespace zeb
