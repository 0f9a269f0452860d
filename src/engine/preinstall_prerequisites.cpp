// The installation's first step of its own: the installers that travel with
// the package run for every failed prerequisite with ACTIONTOTAKE:4 (its
// dependencies' installers first), and the prerequisite must pass
// afterwards.
#include <string>

#include "base/text_rules.h"
#include "core/log_file.h"
#include "core/run_control.h"
#include "engine/custom_prerequisites.h"
#include "engine/missing_requirements.h"
#include "engine/program_command_line.h"
#include "engine/rollback.h"
#include "engine/run_and_wait.h"
#include "log/installation_log.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

// The notice of a prerequisite that could not be installed (in a very
// silent run its short form in the error-return file), after the log is
// closed. Nothing is copied yet; what the installation began (the restore
// point, the program folder the interface made) is undone as after any
// failure of the installation.
void ReportFailure(Run& run, const std::string& notice, const std::string& shortForm) {
  WriteTimedLogLine(run, " - ERROR: Because the prerequisite failed, the install cannot continue.");
  CloseLog(run);
  if (run.state.SilentLevel != 2) CloseInstallingWindow(run);
  RollBack(run);
  RecordOutcome(run, exit_code::Refused);
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, shortForm);
  } else {
    ShowNotice(run, notice);
  }
}

void InstallPrerequisite(Run& run, std::size_t i) {
  const std::string name = run.state.settings.requirements.CustomPrerequisites[i - 1].Name;
  const std::string runFile = run.state.settings.requirements.CustomPrerequisites[i - 1].RunFile;
  const std::string& setupFolder = run.destination.InitCurrentDir;
  WriteTimedLogLine(run, " - Running all .EXE's needed to install " + name);
  bool started = false;
  std::string last;
  for (std::string entry : RunFileEntries(runFile)) {
    ResolveQuotedCommand(run, entry, setupFolder);
    WriteTimedLogLine(run, " - Running " + entry);
    started = RunAndWait(run, entry);
    RestoreSetupFolder(run, setupFolder);
    WriteTimedLogLine(run, started ? " - Success" : " - Failed");
    last = entry;
  }
  if (!started) {
    WriteTimedLogLine(run, " - Failure on " + name +
                               " - it was NOT successfully installed because the .EXE program "
                               "could not be run.");
    ReportFailure(run,
                  "Error: The installation program " + last +
                      " could not be started. This was needed to install the " + name +
                      " missing requirement. Because it could not run, this program can not be "
                      "installed.",
                  name +
                      " is required but has not been installed on this system. The included "
                      "installation program could not be run.");
    EndSetupRun(run);
  }
  WriteTimedLogLine(run, " - Now retrying " + name + " to see if it now exists.");
  if (EvaluateCustomPrerequisites(run, static_cast<int>(i)) == 0) {
    WriteTimedLogLine(run,
                      " - Success on " + name + " - it was successfully installed and now exists.");
    return;
  }
  WriteTimedLogLine(
      run, " - Failure on " + name + " - it was NOT successfully installed and does NOT exist.");
  run.install.TheCaptionFrmCapt =
      run.state.settings.program.ProgramName + " - " + LoadText(run, 22);
  ReportFailure(run, LoadText(run, 66) + "\r\n" + name,
                name +
                    " is required but has not been installed on this system. Installation "
                    "from included installation program was attempted but was not successful.");
  run.install.TheCaptionFrmCapt.clear();
  // The installation log keeps the reason; the download page opens when
  // the computer is online, unless nobody is there to read it (a run
  // without windows opens none).
  if (run.state.SilentLevel != 2 && GetConnectionState(run).online) {
    PrepareMissingRequirement(run, static_cast<int>(i));
    OpenRequirementWebpage(run);
  }
  EndSetupRun(run);
}

}  // namespace

void RunPreinstallPrerequisites(Run& run) {
  const std::vector<CustomPrerequisite>& prerequisites =
      run.state.settings.requirements.CustomPrerequisites;
  bool begun = false;
  for (std::size_t i = 1; i <= prerequisites.size(); ++i) {
    const CustomPrerequisite& p = prerequisites[i - 1];
    if (!p.Failed || p.ActionToTake != 4 || p.RunFile.empty()) continue;
    if (!begun) WriteTimedLogLine(run, " - BEGIN Preinstall Prerequisite installations");
    begun = true;
    InstallPrerequisite(run, i);
  }
  if (!begun) return;
  WriteTimedLogLine(run, " - END Preinstall Prerequisite installations");
  WriteLogLine(run, "");
}

}  // namespace zeb
