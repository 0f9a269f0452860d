// RUNCHECKEXE: a check program reports failure only by writing one reason
// line into the return file in the temporary folder; its exit code is not
// examined. A file an earlier program left is removed before the program
// starts, so it cannot speak for this one.
#include <string>

#include "core/file_checks.h"
#include "engine/custom_prerequisites.h"
#include "engine/prerequisite_checks.h"
#include "engine/program_command_line.h"
#include "engine/run_and_wait.h"
#include "engine/text_file_lines.h"

namespace zeb {

CheckOutcome RunCheckProgram(Run& run, std::string& entry, CheckLogWriter& log) {
  const std::string& setupFolder = run.destination.InitCurrentDir;
  const std::string returnFile = run.state.facts.TempFolder + "\\" + kCheckProgramReturnFile;
  ResolveQuotedCommand(run, entry, setupFolder);
  (void)run.machine.files().DeleteFile(returnFile);
  const bool started = RunAndWait(run, entry);
  RestoreSetupFolder(run, setupFolder);
  if (!started) {
    log.Line("Failed RunCheckEXE: '" + entry + "'. Could not run this program.");
    return CheckOutcome::Failed;
  }
  if (!FileExists(run, returnFile)) {
    log.Line("Success on RunCheckEXE: '" + entry + "'. It reported that its checks passed.");
    return CheckOutcome::Passed;
  }
  const auto lines = ReadTextFileLines(run, returnFile);
  const std::string reason = lines && !lines->empty() ? lines->front() : std::string();
  (void)run.machine.files().DeleteFile(returnFile);
  log.Line("Failed RunCheckEXE: '" + entry +
           "'. It reported that its checks failed. Specific reason: " + reason);
  return CheckOutcome::Failed;
}

}  // namespace zeb
