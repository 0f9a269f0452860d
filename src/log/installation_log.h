// The installation log: one plain-text file in the ANSI code page, opened
// when an installation starts (or for the diagnostic report), appended to
// line by line by every phase, closed and then kept or removed.
#pragma once

#include <string>
#include <string_view>

#include "core/log_file.h"
#include "core/run.h"
#include "core/run_time_error.h"

namespace zeb {

// Chooses the folder, removes copies of earlier runs and creates the file;
// ends the run when no folder accepts it.
void OpenLog(Run& run);

// Writes the header: mode 0 for an installation or the diagnostic report,
// mode -1 without the closing block.
void WriteLogHeader(Run& run, int mode);

// The header's line for the Windows version: "OS Version: " + major.minor.build,
// a blank, the service-pack text, and from Windows 2000 on "(SPn[.m])" or "(RTM)".
std::string OsVersionLine(const RunState& state);

// Appends the critical-error block for the error.
void WriteCriticalError(Run& run, const RunTimeError& error);

// Records in a log of its own why a missing requirement ended the run.
void LogRequirementAbort(Run& run, const std::string& text);

// Closes the file, marks a log in the program folder read-only and removes
// the run's temporary files.
void CloseLog(Run& run);

// KEEPLOGFILE: or "/NOREMOVELOGFILE": the log outlives the installation.
bool LogIsKept(const RunState& state);

// After a completed installation: CloseLog, then DiscardLog unless
// KEEPLOGFILE: or "/NOREMOVELOGFILE" asks to keep the log.
void FinishLog(Run& run);

// Alt+F12 in a setup window: keep the log, and tell the user where it lies.
void KeepLogOnRequest(Run& run);

}  // namespace zeb
