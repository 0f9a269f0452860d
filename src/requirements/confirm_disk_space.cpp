// The disk-space requirement when the user confirms the destination folder.
#include <string>

#include "core/run_control.h"
#include "requirements/system_checks.h"
#include "text/catalogue.h"

namespace zeb {

bool ConfirmDiskSpace(Run& run, const std::string& destination) {
  RunState& state = run.state;
  if (state.settings.requirements.DiskRequirement.empty() || destination.empty()) return false;
  if (CheckDiskSpace(run, destination[0], state.settings.requirements.DiskRequirement) != 0)
    return false;

  std::string notice;
  if (state.LanguageBase == 100) {
    notice =
        "Error: The drive you selected does not have enough disk space to install this program. "
        "This program requires " +
        state.settings.requirements.DiskRequirement + "B of space.  The drive you selected has " +
        state.DiskFreeText + "B of space. Please select a different drive.";
  } else {
    notice =
        LoadText(run, 66) + " " + state.settings.requirements.DiskRequirement + "B HD disk space.";
  }
  if (state.SilentLevel == 2) {
    WriteReturnError(run, "Not enough disk space to install. " +
                              state.settings.requirements.DiskRequirement +
                              "B of space is required, but your default drive only has " +
                              state.DiskFreeText + "B of space.");
  } else {
    ShowNotice(run, notice);
  }
  if (state.SilentLevel > 0) EndSetupRun(run);
  return true;
}

}  // namespace zeb
