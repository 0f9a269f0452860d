#include "startup/run_control.h"
#include "startup/splash_fade.h"
#include "ui/fade_welcome.h"
#include "ui/notice1.h"

namespace zeb {

void ShowNotice(Run& run, const std::string& text) {
  run.install.TheCaptionLine = text;
  Notice1 notice(run);
  notice.Show(toolkit::ShowMode::Modal);
}

bool SplashFadeRunning(const Run& run) { return run.splash && run.splash->tmrFade.enabled(); }

void SetSplashFade(Run& run, bool running) {
  if (run.splash) run.splash->tmrFade.enabled = running;
}

}  // namespace zeb
