// The finishing actions: what happens when the user confirms the wizard's
// last screen or the success dialog (the closing message, the restart,
// opening the program and the read-me, opening a web page).
#pragma once

#include "core/run.h"

namespace zeb {

// The dialog that finishes the installation.
enum class FinishingDialog { Wizard, SuccessDialog };

// The check boxes of the finishing dialog as the user left them.
struct FinishingChoices {
  bool restartBoxShown = false;
  bool restartBoxTicked = false;  // "Do not restart now - I will restart later"
  bool openProgramShown = false;
  bool openProgramTicked = false;
  bool openReadmeShown = false;
  bool openReadmeTicked = false;
};

// Runs the finishing actions once. The finishing dialog makes sure it is
// called at most once per run.
void FinishSequence(Run& run, FinishingDialog dialog, const FinishingChoices& choices);

}  // namespace zeb
