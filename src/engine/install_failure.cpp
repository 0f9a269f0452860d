#include "engine/install_failure.h"

#include "core/run_control.h"
#include "engine/overwrite_backup.h"
#include "engine/rollback.h"
#include "log/installation_log.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

// The one ending of a failed installation: the file phase, the creation of
// the destination folder and the session's handler around the driver all
// come here. The notice is string 37 as it stands: a whole sentence with
// its own full stop in every language, so nothing is added to it.
[[noreturn]] void RollBackAndStop(Run& run, const std::string& verySilentText) {
  if (run.state.SilentLevel != 2) CloseInstallingWindow(run);
  RollBack(run);
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, verySilentText);
  } else {
    ShowFailureNotice(run, LoadText(run, 37));
  }
  if (!LogIsKept(run.state) && !run.state.KeepFailedLogProtected &&
      !run.state.LogFilePath.empty()) {
    (void)run.machine.files().SetAttributes(run.state.LogFilePath, platform::attributes::Normal);
  }
  EndSetupRun(run);
}

}  // namespace

void FailInstallation(Run& run, const RunTimeError& error, const std::string& verySilentText) {
  RecordOutcome(run, exit_code::Failed);
  CloseOverwriteIndex(run);
  WriteCriticalError(run, error);
  CloseLog(run);
  RollBackAndStop(run, verySilentText);
}

void FailInstallationOnFileInUse(Run& run) {
  RecordOutcome(run, exit_code::Failed);
  CloseOverwriteIndex(run);
  RollBackAndStop(run, kInstallFailureReturnText);
}

void FailProgramFolderExpansion(Run& run, const RunTimeError& error) {
  RecordOutcome(run, exit_code::Failed);
  WriteCriticalError(run, error);
  CloseLog(run);
  StopWithNotice(run, "Setup Error: Problem in working with setup definition file...Setup has been "
                      "aborted.");
}

}  // namespace zeb
