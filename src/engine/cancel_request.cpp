#include "engine/cancel_request.h"

#include <string>

#include "core/file_checks.h"
#include "core/run_control.h"
#include "engine/overwrite_backup.h"
#include "engine/rollback.h"
#include "engine/run_and_wait.h"
#include "engine/uninstaller_contract.h"
#include "log/installation_log.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

void LogCancel(Run& run) {
  WriteLogLine(run, "**USER CANCELLED INSTALLATION!**");
  WriteLogLine(run, "");
  WriteLogLine(run, "**INSTALL FAILED!**");
}

// The program's own uninstaller removes what was installed; false when it
// is not there or could not be started.
bool UninstallWhatWasInstalled(Run& run) {
  const RunState& state = run.state;
  const std::string uninstaller = run.destination.ProgramPath + "\\" + state.UninstallerFileName;
  if (state.UninstallerFileName.empty() || !FileExists(run, uninstaller)) return false;
  LogCancel(run);
  CloseLog(run);
  DiscardLog(run);
  return RunAndWait(run, AutomaticUninstallCommand(uninstaller, state.UninstallDefinitionPath));
}

}  // namespace

bool RequestCancel(Run& run) {
  if (!run.state.CancelAllowed) return false;
  run.install.CancelRequested = true;
  return true;
}

void HonourCancelRequest(Run& run) {
  InstallActionState& action = run.install;
  if (!action.CancelRequested || !run.state.CancelAllowed) return;
  action.CancelRequested = false;
  const std::string cancelled = LoadText(run, 72);
  if (run.state.CancelByUninstaller) {
    if (!UninstallWhatWasInstalled(run)) return;
    ShowNotice(run, cancelled);
    EndSetupRun(run);
  }
  LogCancel(run);
  CloseOverwriteIndex(run);
  RollBack(run);
  CloseLog(run);
  ShowNotice(run, cancelled);
  DiscardLog(run);
  EndSetupRun(run);
}

}  // namespace zeb
