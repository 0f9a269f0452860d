#include "log/installation_log.h"
#include "platform/files.h"
#include "startup/run_control.h"
#include "startup/splash_fade.h"
#include "ui/fade_welcome.h"
#include "ui/notice1.h"

namespace zeb {

void ShowNotice(Run& run, const std::string& text) {
  FlushLog(run);
  run.install.TheCaptionLine = text;
  Notice1 notice(run);
  notice.Show(toolkit::ShowMode::Modal);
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

bool SplashFadeRunning(const Run& run) { return run.splash && run.splash->tmrFade.enabled(); }

void SetSplashFade(Run& run, bool running) {
  if (run.splash) run.splash->tmrFade.enabled = running;
}

}  // namespace zeb
