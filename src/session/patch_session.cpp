#include "session/patch_session.h"

#include <string>

#include "base/text_rules.h"
#include "core/registry_view.h"
#include "core/run_control.h"
#include "engine/installation_type.h"
#include "engine/registry_primitives.h"
#include "engine/uninstall_information.h"
#include "log/installation_log.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/machine.h"
#include "session/installation_session.h"
#include "text/catalogue.h"
#include "upgrade/previous_version.h"

namespace zeb {
namespace {

using platform::RegistryRoot;

// The patch's own entry: an earlier run of this patch wrote it.
bool PatchEntryExists(Run& run) {
  const RunState& state = run.state;
  const std::string key = std::string(kArpKeyPath) + state.settings.program.ProgramName +
                          state.settings.program.ProgramVersionSuffix;
  UseInstallRegistryView(run);
  if (state.InstallScope == 2) return KeyExists(run, RegistryRoot::CurrentUser, key);
  return KeyExists(run, RegistryRoot::LocalMachine, key) ||
         KeyExists(run, RegistryRoot::CurrentUser, key);
}

}  // namespace

PatchTarget FindPatchTarget(Run& run) {
  FindPreviousVersion(run);
  PatchTarget target;
  target.found = !run.state.FoundVersionName.empty();
  target.alreadyApplied = PatchEntryExists(run);
  return target;
}

std::string PatchRefusal(Run& run, const PatchTarget& target) {
  if (!target.found) return LoadText(run, 55);
  if (target.alreadyApplied) return LoadText(run, 54);
  return {};
}

void RefuseUnpatchableSilently(Run& run, const PatchTarget& target) {
  const std::string reason = PatchRefusal(run, target);
  if (reason.empty()) return;
  // The caller of a silent run learns of the refusal from the error-return
  // file (and, with the exit-code switches, from the exit code).
  WriteReturnError(run, reason);
  if (run.state.SilentLevel != 2) ShowNotice(run, reason);
  EndSetupRun(run);
}

std::string PatchResultText(Run& run) {
  const bool restart = run.state.settings.miscellaneous.RebootSetting == 1;
  run.install.PatchReboot = restart;
  std::string text = LoadText(run, 59);
  if (restart) text += "\n" + LoadText(run, 47);
  return text;
}

void WritePatchResultFile(Run& run) {
  const RunState& state = run.state;
  std::string lines;
  if (IsPatchRun(state)) {
    lines = "PATCH\r\n";
  } else if (IsUpgradeRun(state)) {
    lines = "UPGRADE\r\n";
  }
  lines += state.settings.miscellaneous.RebootSetting == 1 ? "1\r\n" : "0\r\n";
  (void)run.machine.files().WriteFile(run.destination.ProgramPath + "\\" + kPatchResultFileName,
                                      run.machine.locale().Utf8ToAnsi(lines));
}

void ApplyPatch(Run& run, FrontEnd& frontEnd) {
  InstallActionState& action = run.install;
  if (action.DoingTheInstall) return;
  action.DoingTheInstall = true;
  AgreeToDisclaimer(run, frontEnd);
  // A patch always goes into the earlier installation's folder.
  run.destination.ProgramPath = run.state.FoundProgramFolder;
  if (!RunWithInstallingWindow(run, frontEnd, /*waitOnlyWithAnimation=*/true)) {
    // Only a first installation stops for files already in its folder; a
    // patch that ends up here has not installed anything.
    CloseLog(run);
    RecordOutcome(run, exit_code::Failed);
    RefuseRun(run, "Error: A critical error occurred which prevents this program from installing.",
              "A critical error occurred which prevents this program from installing.");
  }
  FinishLog(run);
  const std::string result = PatchResultText(run);
  if (run.state.SilentLevel != 0) {
    WritePatchResultFile(run);
  } else {
    ShowNotice(run, result);
  }
  action.PatchReboot = false;
  action.DoingTheInstall = false;
  RecordSuccess(run);
  EndSetupRun(run);
}

}  // namespace zeb
