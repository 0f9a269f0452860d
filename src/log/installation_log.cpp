// Placeholder until the log lands: lines go straight to an open file.
#include "log/installation_log.h"

namespace zeb {

void OpenLog(Run&) {}
void WriteLogHeader(Run&, int) {}
void WriteLogLine(Run& run, std::string_view text) {
  if (!LogIsOpen(run)) return;
  std::string line(text);
  line += "\r\n";
  (void)run.machine.files().WriteToFile(run.state.LogFileHandle, line);
}
std::string LogTimeStamp(Run&) { return {}; }
void WriteTimedLogLine(Run& run, std::string_view text) { WriteLogLine(run, text); }
void WriteCriticalError(Run&, const RunTimeError&) {}
void LogRequirementAbort(Run&, const std::string&) {}
void CloseLog(Run&) {}
void FlushLog(Run&) {}
bool LogIsOpen(const Run& run) { return run.state.LogFileHandle != platform::FileHandle::Invalid; }
void FinishLog(Run&) {}
void KeepLogOnRequest(Run&) {}

}  // namespace zeb
