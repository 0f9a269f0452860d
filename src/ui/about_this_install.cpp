#include "ui/about_this_install.h"

#include <string>

#include "core/run.h"
#include "core/run_control.h"
#include "text/catalogue.h"
#include "text/language.h"

namespace zeb {

void ShowAboutText(Run& run) {
  ShowNotice(run, run.state.LanguageBase == kEnglishBase
                      ? "This install package was created with ZEB Setup " +
                            run.install.ZEBVersion + "\r\n"
                      : LoadText(run, 69) + " " + run.install.ZEBVersion);
}

void AddAboutEntry(Run& run, toolkit::Form& window) {
  if (!run.state.settings.gui.ShowAboutButton) return;
  window.AddSystemMenuEntry(kAboutThisInstall, [&run] { ShowAboutText(run); });
}

}  // namespace zeb
