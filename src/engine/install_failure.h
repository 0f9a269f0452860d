// The end of an installation that failed: the log's critical-error block,
// the roll-back, the failure notice (or the very silent error-return file)
// and the end of the run.
#pragma once

#include <string>

#include "core/run.h"
#include "core/run_time_error.h"

namespace zeb {

// What a very silent run leaves in the error-return file when an
// installation fails.
inline constexpr const char* kInstallFailureReturnText =
    "An error occurred while trying to install.";

// `verySilentText` is the error-return line of a very silent run.
[[noreturn]] void FailInstallation(Run& run, const RunTimeError& error,
                                   const std::string& verySilentText = kInstallFailureReturnText);

// A file in use in a current-user installation, where it cannot be
// replaced at the next restart: the same end without the log block, the
// log left open.
[[noreturn]] void FailInstallationOnFileInUse(Run& run);

// The program folder could not be put into the parsed settings: the log's
// critical-error block, the log closed, the notice and the end of the run.
// Nothing has been changed on the computer yet, so nothing is rolled back.
[[noreturn]] void FailProgramFolderExpansion(Run& run, const RunTimeError& error);

}  // namespace zeb
