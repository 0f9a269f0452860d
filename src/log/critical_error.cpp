// The block a failed installation step leaves in the log.
#include <string>

#include "base/text_rules.h"
#include "log/installation_log.h"

namespace zeb {

void WriteCriticalError(Run& run, const RunTimeError& error) {
  WriteLogLine(run, "**CRITICAL ERROR ENCOUNTERED!**");
  WriteLogLine(run, "ERROR NUMBER: " + std::to_string(error.number));
  WriteLogLine(run, "ERROR DESCRIPTION: " + text::TrimBlanks(error.description));
  WriteLogLine(run, "");
  WriteLogLine(run, "**INSTALL FAILED!**");
  // A failure notice or the end of the run follows: the block must be in
  // the file before either.
  FlushLog(run);
}

}  // namespace zeb
