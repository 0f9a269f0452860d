// The patch window as the installation session's front end: Next starts
// the session's patch action, which asks the window for the disclaimer and
// its "installing" window and ends the run with the result notice.
#include <string>

#include "core/run.h"
#include "session/patch_session.h"
#include "ui/disclaimer.h"
#include "ui/installing_window.h"
#include "ui/patch1.h"

namespace zeb {

void Patch1::PatchNext() { ApplyPatch(run_, *this); }

std::string Patch1::ChosenFolder() { return run_.state.FoundProgramFolder; }

void Patch1::ShowDisclaimer(const std::string& informationFile) {
  Disclaimer dialog(run_, informationFile);
  dialog.Show(toolkit::ShowMode::Modal, this);
  dialog.Unload();
}

void Patch1::ShowInstallingWindow() { ShowInstallingWindowOf(run_); }

void Patch1::CloseInstallingWindow() { CloseInstallingWindowOf(run_); }

}  // namespace zeb
