// The "/DIAG" report: the log's header with a tail about the libraries the
// setup program may need, opened in Notepad instead of an installation.
#pragma once

#include "core/run.h"

namespace zeb {

// OpenLog, the header with the diagnostic tail, CloseLog, Notepad on the
// report, then EndSetupRun.
[[noreturn]] void WriteDiagnosticReport(Run& run);

// The header's closing block in "/DIAG" mode: "*DLL INFORMATION*" ...
// "END DIAGNOSTIC MODE LOG FILE".
void WriteDiagnosticTail(Run& run);

}  // namespace zeb
