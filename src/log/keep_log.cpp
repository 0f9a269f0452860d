// Whether the log outlives a completed installation.
#include "core/run_control.h"
#include "log/installation_log.h"
#include "platform/user_interface.h"

namespace zeb {

bool LogIsKept(const RunState& state) {
  return state.settings.miscellaneous.KeepLogFile || state.switches.keepLog ||
         !state.switches.logPath.empty();
}

void FinishLog(Run& run) {
  CloseLog(run);
  if (!LogIsKept(run.state)) DiscardLog(run);
}

void KeepLogOnRequest(Run& run) {
  run.state.settings.miscellaneous.KeepLogFile = true;
  // The name as the author wrote it, not the file's safe form. A system
  // message box, as for the other key of the setup windows (Alt+F11).
  run.machine.ui().ShowMessageBox(
      "The installation log file will be kept. It will be named Install Log-" +
          run.state.settings.program.ProgramName +
          ".txt.  It will likely be written in one of the following locations (in order of most "
          "likely to least likely): (1) folder where Setup.exe is, unless running via "
          "Self-extracting EXE in which case the user's temp folder, (2) folder user installs "
          "to, (3) user's temp folder, (4) Windows folder.",
      "Information", platform::message_box::Ok | platform::message_box::IconInformation);
}

}  // namespace zeb
