#include "engine/run_program_list.h"

#include <string>

#include "base/text_rules.h"
#include "core/log_file.h"
#include "engine/run_and_wait.h"
#include "platform/machine.h"
#include "platform/processes.h"
#include "platform/shell.h"

namespace zeb {
namespace {

// A program not waited for: started with a normal, focused window in the
// current folder.
bool StartWithoutWaiting(Run& run, const std::string& commandLine) {
  platform::Processes& processes = run.machine.processes();
  platform::Result<platform::ProcessHandle> process =
      processes.StartProcess(commandLine, "", platform::show_command::Normal);
  if (!process) return false;
  processes.CloseProcess(*process);
  return true;
}

// A document: the shell's default action for its type.
bool OpenDocument(Run& run, const std::string& document, const std::string& workingFolder) {
  return run.machine.shell()
      .Execute("", document, "", workingFolder, platform::show_command::Normal)
      .ok();
}

}  // namespace

void RunProgramList(Run& run) {
  const std::string& setupFolder = run.destination.InitCurrentDir;
  for (RunProgramEntry& entry : run.state.settings.runPrograms.RunPrograms) {
    const ResolvedCommand resolved = ResolveProgramCommand(run, entry.Command, setupFolder);
    const bool executable = NamesExecutable(entry.Command);
    if (!executable) entry.Wait = false;
    bool started = false;
    if (entry.Wait) {
      WriteTimedLogLine(run, " - RUN PROGRAM: " + entry.Command);
      started = RunAndWait(run, entry.Command);
    } else {
      WriteTimedLogLine(run, " - RUN PROGRAM (NO WAIT): " + entry.Command);
      started = executable ? StartWithoutWaiting(run, entry.Command)
                           : OpenDocument(run, entry.Command, resolved.workingFolder);
    }
    WriteTimedLogLine(run, started ? " - RUN PROGRAM SUCCESSFUL" : " - RUN PROGRAM FAILED!");
    RestoreSetupFolder(run, setupFolder);
  }
}

}  // namespace zeb
