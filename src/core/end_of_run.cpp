#include <cstdlib>

#include "core/background_audio.h"
#include "core/install_mutex.h"
#include "core/journal_file.h"
#include "core/log_file.h"
#include "core/run_control.h"
#include "core/run_folder.h"

namespace zeb {
namespace {

// Temporary files a run may leave in the temporary folder (with an
// upgrade's list of the earlier version's created folders).
constexpr const char* kTemporaryFiles[] = {"ZEBTICA5.GIF", "ZEBAnimSupport.exe", "ZEBTEMP.GIF",
                                           "zebun-cf.dat"};

}  // namespace

void EndSetupRun(Run& run) {
  // An unattended run that stops at a notice: the caller reads why in the
  // error-return file.
  if (!run.state.Outcome && !run.state.UnshownNotice.empty()) {
    WriteReturnError(run, run.state.UnshownNotice);
  }
  platform::FileSystem& files = run.machine.files();
  for (const char* name : kTemporaryFiles) {
    (void)files.DeleteFile(run.state.facts.TempFolder + "\\" + name);
  }
  // Copies of the earlier version's uninstall files an upgrade that stopped
  // early still holds.
  for (int n = 1; n <= run.state.OldUninstallFileCount; ++n) {
    const std::string copy =
        run.state.facts.TempFolder + "\\zebun-aff-" + std::to_string(n) + ".dat";
    (void)files.SetAttributes(copy, platform::attributes::Normal);
    (void)files.DeleteFile(copy);
  }
  RemoveRunFolder(run);
  // A run that ends here decided what it leaves; only a run ended from
  // outside leaves its journal for the next one.
  DiscardJournal(run);
  if (run.state.AudioState == 1) StopAudio(run);
  CloseLogFile(run);
  ReleaseInstallMutex(run);
  const std::uint32_t code =
      run.state.switches.exitCodes ? run.state.Outcome.value_or(exit_code::Cancelled) : 0;
  run.machine.processes().ExitProcess(code);
  std::abort();  // ExitProcess does not return
}

void DiscardLog(Run& run) {
  CloseLogFile(run);
  if (run.state.LogFilePath.empty()) return;
  platform::FileSystem& files = run.machine.files();
  (void)files.SetAttributes(run.state.LogFilePath, platform::attributes::Normal);
  (void)files.DeleteFile(run.state.LogFilePath);
}

void RecordOutcome(Run& run, std::uint32_t code) {
  if (!run.state.Outcome) run.state.Outcome = code;
}

void RecordSuccess(Run& run) {
  RecordOutcome(run, run.state.settings.miscellaneous.RebootSetting == 1 ? exit_code::RestartNeeded
                                                                         : exit_code::Success);
}

namespace {

// In the temporary folder, also for a run that stops before it looked the
// system folders up.
std::string ReturnErrorPath(Run& run) {
  std::string folder = run.state.facts.TempFolder;
  if (folder.empty()) folder = run.machine.files().TempFolder().value_or("");
  if (folder.ends_with('\\')) folder.pop_back();
  return folder + "\\zebreturnerror.dat";
}

}  // namespace

void WriteReturnError(Run& run, const std::string& text) {
  // What a very silent run leaves behind is why it did not install.
  RecordOutcome(run, exit_code::Refused);
  std::string line = run.machine.locale().Utf8ToAnsi(text) + "\r\n";
  (void)run.machine.files().WriteFile(ReturnErrorPath(run), line);
}

void ClearReturnError(Run& run) { (void)run.machine.files().DeleteFile(ReturnErrorPath(run)); }

void StopWithNotice(Run& run, const std::string& text) {
  ShowNotice(run, text);
  EndSetupRun(run);
}

void ShowRefusal(Run& run, const std::string& notice, const std::string& shortForm) {
  RecordOutcome(run, exit_code::Refused);
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, shortForm);
  } else {
    ShowNotice(run, notice);
  }
}

void RefuseRun(Run& run, const std::string& notice, const std::string& shortForm) {
  ShowRefusal(run, notice, shortForm);
  EndSetupRun(run);
}

void StopWithUnknownError(Run& run, const RunTimeError& error) {
  RecordOutcome(run, exit_code::Failed);
  StopWithNotice(run,
                 "ERROR: An unknown serious error occurred which prevents Setup from launching.  This "
                 "program cannot be installed on your computer. Error #: " +
                     std::to_string(error.number) + ".");
}

}  // namespace zeb
