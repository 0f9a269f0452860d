// The classic window's load, after the preparation every interface shares:
// the language's fonts, the drive and folder lists, the captions and the
// default destination in the text box.
#include <string>

#include "core/run.h"
#include "text/language_font.h"
#include "ui/install.h"

namespace zeb {
namespace {

constexpr int kSpanishBase = 300;

}  // namespace

void Install::LoadWindow() {
  RunState& state = run_.state;
  ClassicWindowState& window = run_.install;
  if (NeedsLanguageFont(state.LanguageBase)) {
    ApplyLanguageFont(run_, Drive1);
    ApplyLanguageFont(run_, Dir1);
  }
  if (state.LanguageBase == kSpanishBase) Label2.top = 4560;
  FillDrives();
  if (!IType.empty()) state.InstallType = IType;
  SetCaptionsandOptions();
  GoToFolder(window.ListFolder);
  if (window.progpath.empty()) {
    window.InitText1 = Text1.text();
    return;
  }
  quiet_ = true;
  Text1.text = window.InitText1;
  quiet_ = false;
}

}  // namespace zeb
