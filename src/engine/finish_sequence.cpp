#include "engine/finish_sequence.h"

#include "base/text_rules.h"
#include "core/run_control.h"
#include "engine/restart_windows.h"
#include "requirements/web_page.h"

namespace zeb {

void FinishSequence(Run& run, FinishingDialog /*dialog*/, const FinishingChoices& choices) {
  const RunState& state = run.state;
  const std::string& message = state.settings.gui.SuccessEndMessage;
  if (!text::TrimBlanks(message).empty()) ShowNotice(run, message);
  if (choices.restartBoxShown && !choices.restartBoxTicked) {
    if (choices.hideDialog) choices.hideDialog();
    RestartWindows(run);
  }
  if (choices.openProgramShown && choices.openProgramTicked) OpenMainProgram(run);
  if (choices.openReadmeShown && choices.openReadmeTicked) OpenReadme(run);
  const std::string& page = state.settings.miscellaneous.OpenUrlOnInstall;
  if (!page.empty()) OpenUrlInBrowser(run, page, state.facts.TempFolder, -1);
}

}  // namespace zeb
