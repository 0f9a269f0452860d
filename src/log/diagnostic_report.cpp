#include "log/diagnostic_report.h"

#include <cstdint>
#include <string>

#include "core/file_checks.h"
#include "core/run_control.h"
#include "log/installation_log.h"
#include "platform/shell.h"

namespace zeb {
namespace {

// "True/1234" or "False/0".
std::string PresenceText(Run& run, const std::string& path) {
  if (!FileExists(run, path)) return "False/0";
  std::uint64_t size = 0;
  if (auto found = run.machine.files().FindFiles(path); found && !found->empty()) {
    size = found->front().size;
  }
  return "True/" + std::to_string(size);
}

void OpenInNotepad(Run& run) {
  std::string notepad = run.state.facts.SystemFolder + "\\notepad.exe";
  if (!FileExists(run, notepad)) return;
  // Both paths quoted, so a blank in either cannot name another file.
  std::string commandLine = "\"" + notepad + "\" \"" + run.state.LogFilePath + "\"";
  auto process =
      run.machine.processes().StartProcess(commandLine, "", platform::show_command::Normal);
  if (process) run.machine.processes().CloseProcess(*process);
}

}  // namespace

void WriteDiagnosticTail(Run& run) {
  const std::string& system = run.state.facts.SystemFolder;
  WriteLogLine(run, "*DLL INFORMATION*");
  WriteLogLine(run, "GIF89.DLL in System Folder: " + PresenceText(run, system + "\\GIF89.DLL"));
  WriteLogLine(run, "psapi.dll in System Folder: " + PresenceText(run, system + "\\psapi.dll"));
  WriteLogLine(run, "psapi.dll in Source Folder: " +
                        PresenceText(run, run.destination.InitCurrentDir + "\\psapi.dll"));
  WriteLogLine(run, "");
  WriteLogLine(run, "END DIAGNOSTIC MODE LOG FILE");
}

void WriteDiagnosticReport(Run& run) {
  OpenLog(run);
  WriteLogHeader(run, 0);
  CloseLog(run);
  OpenInNotepad(run);
  EndSetupRun(run);
}

}  // namespace zeb
