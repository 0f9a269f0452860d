#include "core/install_mutex.h"

namespace zeb {

inline constexpr const char* kInstallMutexName = "_MSIExecute";

void AcquireInstallMutex(Run& run) {
  if (run.state.facts.OsMajor < 5) return;
  platform::Mutexes& mutexes = run.machine.mutexes();
  auto created = mutexes.CreateMutex(kInstallMutexName, true);
  if (created && created->handle != platform::MutexHandle::Invalid) {
    run.state.InstallMutex = created->handle;
    run.state.AnotherInstallationRunning = created->alreadyExisted;
    return;
  }
  auto opened = mutexes.OpenMutex(kInstallMutexName, platform::MutexModifyState);
  if (opened) run.state.InstallMutex = *opened;
}

void ReleaseInstallMutex(Run& run) {
  if (run.state.InstallMutex == platform::MutexHandle::Invalid) return;
  platform::Mutexes& mutexes = run.machine.mutexes();
  (void)mutexes.ReleaseMutex(run.state.InstallMutex);
  (void)mutexes.CloseMutex(run.state.InstallMutex);
  run.state.InstallMutex = platform::MutexHandle::Invalid;
}

}  // namespace zeb
