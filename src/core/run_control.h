// How a run ends and reports: the orderly end of every run, the cancel
// clean-up, the error-return file of very silent runs and the notice.
#pragma once

#include <cstdint>
#include <string>

#include "core/run.h"
#include "core/run_time_error.h"

namespace zeb {

// The exit codes callers can trust, with "/UNATTENDED" or "/EXITCODES";
// without them every run ends with 0.
namespace exit_code {
inline constexpr std::uint32_t Success = 0;
inline constexpr std::uint32_t RestartNeeded = 3010;
inline constexpr std::uint32_t Cancelled = 1602;
inline constexpr std::uint32_t Failed = 1603;
inline constexpr std::uint32_t AnotherInstallation = 1618;
inline constexpr std::uint32_t Refused = 1633;
}  // namespace exit_code

// Records how the run ends, unless an earlier step already did.
void RecordOutcome(Run& run, std::uint32_t code);
// A completed installation: Success, or RestartNeeded when a restart is due.
void RecordSuccess(Run& run);

// The orderly end of every run: removes the temporary files, stops the
// audio, closes every file, releases the mutex and ends the process with
// exit code 0 (with the exit-code switches, the recorded outcome; a run
// without one was cancelled).
[[noreturn]] void EndSetupRun(Run& run);

// Closes the installation log and deletes it (the cancel clean-up).
void DiscardLog(Run& run);

// Writes the one-line error-return file a very silent run leaves behind.
void WriteReturnError(Run& run, const std::string& text);
// Removes the file an earlier run left, so that the caller of an unattended
// run reads only this run's reason.
void ClearReturnError(Run& run);

// Shows the notice dialog with the text, modally, after handing the log's
// lines to its file.
void ShowNotice(Run& run, const std::string& text);

// The notice of a failed installation: while it shows, it offers to keep
// the log in the program folder; left unticked, the log loses its read-only
// attribute afterwards.
void ShowFailureNotice(Run& run, const std::string& text);

// The splash window's fade timer, as the stops of start-up see it: a notice
// pauses it and a stop ends it.
bool SplashFadeRunning(const Run& run);
void SetSplashFade(Run& run, bool running);

// Closes the "installing" window when one is shown.
void CloseInstallingWindow(Run& run);

// ShowNotice followed by EndSetupRun.
[[noreturn]] void StopWithNotice(Run& run, const std::string& text);

// Tells the user why the run cannot go on: the notice, or in a very silent
// run the short form in the error-return file.
void ShowRefusal(Run& run, const std::string& notice, const std::string& shortForm);

// ShowRefusal, then EndSetupRun.
[[noreturn]] void RefuseRun(Run& run, const std::string& notice, const std::string& shortForm);

// The "unknown serious error" notice for a run-time error during start-up,
// then EndSetupRun.
[[noreturn]] void StopWithUnknownError(Run& run, const RunTimeError& error);

}  // namespace zeb
