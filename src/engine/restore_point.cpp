// The system restore point around an installation.
#include <string>

#include "base/text_rules.h"
#include "engine/install_journal.h"
#include "engine/installation_driver.h"
#include "platform/machine.h"
#include "platform/restore_points.h"

namespace zeb {

namespace {
constexpr std::size_t kRestorePointDescriptionLength = 64;
constexpr const char* kSetupMarkerKey = "SOFTWARE\\ZEB Setup";
}  // namespace

bool BeginRestorePoint(Run& run, const std::string& description) {
  if (run.state.journal.RestorePointSequence != 0) return false;
  auto sequence = run.machine.restorePoints().BeginRestorePoint(
      text::LeftCharacters(description, kRestorePointDescriptionLength),
      platform::restore_point_type::ApplicationInstall);
  if (!sequence) return false;
  run.state.journal.RestorePointSequence = *sequence;
  RecordAhead(run, journal_record::RestorePoint, std::to_string(*sequence));
  return true;
}

bool EndRestorePoint(Run& run) {
  const auto status = run.machine.restorePoints().EndRestorePoint(
      run.state.journal.RestorePointSequence, platform::restore_point_type::ApplicationInstall);
  run.state.journal.RestorePointSequence = 0;
  return status.ok();
}

void DecideSystemRestore(Run& run) {
  RunState& state = run.state;
  if (run.machine.registry()
          .OpenKey(platform::RegistryRoot::LocalMachine, kSetupMarkerKey, state.RegistryReadAccess)
          .ok() ||
      state.switches.noRestorePoint) {
    state.settings.miscellaneous.NoSystemRestore = true;
  }
  if (state.switches.restorePoint || state.CreateRestorePoint) {
    state.settings.miscellaneous.NoSystemRestore = false;
  }
}

}  // namespace zeb
