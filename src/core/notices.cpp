#include "core/log_file.h"
#include "core/run_control.h"
#include "platform/files.h"

namespace zeb {

void ShowNotice(Run& run, const std::string& text) {
  // Nobody is there to answer in an unattended run: the text goes to the
  // log instead of a window.
  if (run.state.switches.unattended) {
    run.state.UnshownNotice = text;
    if (LogIsOpen(run))
      WriteTimedLogLine(run, " - Notice (not shown in an unattended run): " + text);
    return;
  }
  FlushLog(run);
  if (run.windows) run.windows->ShowNoticeDialog(text);
}

void ShowFailureNotice(Run& run, const std::string& text) {
  run.state.KeepFailedLogProtected = false;
  run.state.ReportingInstallFailure = true;
  ShowNotice(run, text);
  run.state.ReportingInstallFailure = false;
  if (run.state.KeepFailedLogProtected || run.state.LogFilePath.empty()) return;
  platform::FileSystem& files = run.machine.files();
  platform::Result<std::uint32_t> attributes = files.GetAttributes(run.state.LogFilePath);
  if (attributes && (*attributes & platform::attributes::ReadOnly) != 0) {
    (void)files.SetAttributes(run.state.LogFilePath, *attributes & ~platform::attributes::ReadOnly);
  }
}

bool SplashFadeRunning(const Run& run) { return run.windows && run.windows->SplashFadeRunning(); }

void SetSplashFade(Run& run, bool running) {
  if (run.windows) run.windows->SetSplashFade(running);
}

void CloseInstallingWindow(Run& run) {
  if (run.windows) run.windows->CloseInstallingWindow();
}

}  // namespace zeb
