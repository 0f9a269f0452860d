// The about text of a setup package: who made the setup program, and its
// version. The wizard's About button shows it, and so does the "About This
// Install" entry that the wizard and the classic window add to their
// system menu when the package asks for the About button.
#pragma once

#include "forms/form.h"

namespace zeb {

class Run;

inline constexpr const char* kAboutThisInstall = "About This Install";

// Shows the about text in the notice dialog.
void ShowAboutText(Run& run);

// Adds "About This Install" to the window's system menu when the package
// shows the About button (SHOWABOUTBUTTON:).
void AddAboutEntry(Run& run, toolkit::Form& window);

}  // namespace zeb
