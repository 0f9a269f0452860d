// The installation log's file: lines gather in the run and reach the file
// in larger pieces. Opening the log and its header, blocks and closing
// rules belong to the log (log/installation_log.h).
#pragma once

#include <string>
#include <string_view>

#include "core/run.h"

namespace zeb {

// Appends text + CR LF to the open log.
void WriteLogLine(Run& run, std::string_view text);

// The current date and time as the log writes it before " - ".
std::string LogTimeStamp(Run& run);

// WriteLogLine(LogTimeStamp + text); text starts with " - ".
void WriteTimedLogLine(Run& run, std::string_view text);

// Hands every line written so far to the file.
void FlushLog(Run& run);

// Hands the pending lines to the file and closes it, nothing more: the one
// way the log's file is closed (CloseLog, DiscardLog, EndSetupRun).
void CloseLogFile(Run& run);

bool LogIsOpen(const Run& run);

}  // namespace zeb
