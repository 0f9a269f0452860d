// The classic window's load, after the preparation every interface shares:
// the language's fonts, the drive and folder lists, the captions and the
// default destination in the text box.
#include <string>

#include "core/run.h"
#include "text/language_font.h"
#include "ui/classic_window.h"

namespace zeb {
namespace {

constexpr int kSpanishBase = 300;

}  // namespace

void ClassicWindow::LoadWindow() {
  RunState& state = run_.state;
  Destination& destination = run_.destination;
  if (NeedsLanguageFont(state.LanguageBase)) {
    ApplyLanguageFont(run_, driveList);
    ApplyLanguageFont(run_, folderList);
  }
  if (state.LanguageBase == kSpanishBase) lblSelectedFolder.top = 4560;
  FillDrives();
  if (!IType.empty()) state.InstallType = IType;
  SetCaptionsandOptions();
  GoToFolder(destination.ListFolder);
  if (destination.progpath.empty()) {
    destination.InitText1 = txtFolder.text();
    return;
  }
  quiet_ = true;
  txtFolder.text = destination.InitText1;
  quiet_ = false;
}

}  // namespace zeb
