// The patch window's texts: the captions of the run's language
// (SetPatchCaptions) and, at load, what the patch found on the computer.
#include <string>

#include "base/text_rules.h"
#include "core/run.h"
#include "session/patch_session.h"
#include "text/catalogue.h"
#include "text/language.h"
#include "text/language_font.h"
#include "ui/patch1.h"

namespace zeb {
namespace {

constexpr int kPortugueseBase = 700;
constexpr int kTraditionalChineseBase = 1000;
// The European languages other than English need wider buttons.
constexpr int kCancelMovesLeft = 2000;
constexpr int kButtonsGrow = 1000;

}  // namespace

void Patch1::SetPatchCaptions() {
  const int base = run_.state.LanguageBase;
  if (NeedsLanguageFont(base)) {
    ApplyLanguageFontToTextControls(run_, *this);
    ApplyLanguageFont(run_, *this);
    if (base == kTraditionalChineseBase) {
      for (toolkit::Control* control : controls()) {
        if (control->kind() != toolkit::ControlKind::Label &&
            control->kind() != toolkit::ControlKind::CommandButton) {
          continue;
        }
        if (ApplyLanguageFont(run_, *control, 14)) control->fontSize = 14;
      }
    }
  }
  lblPatchDescriptionTitle.caption = LoadText(run_, 60);
  cmdPatchCancel.caption = LoadText(run_, 11);
  cmdPatchNext.caption = LoadText(run_, 61) + " ->";
  if (base > kEnglishBase && base <= kPortugueseBase && !languageMoved_) {
    languageMoved_ = true;
    cmdPatchCancel.left = cmdPatchCancel.left() - kCancelMovesLeft;
    cmdPatchCancel.width = cmdPatchCancel.width() + kButtonsGrow;
    cmdPatchNext.left = cmdPatchNext.left() - kButtonsGrow;
    cmdPatchNext.width = cmdPatchNext.width() + kButtonsGrow;
  }
}

// Nothing to apply: the reason in the description title, and Cancel in
// Next's place.
void Patch1::OfferOnlyCancel(const std::string& reason) {
  lblPatchDescriptionTitle.caption = reason;
  lblPatchDescriptionTitle.fontUnderline = false;
  lblPatchDescriptionTitle.visible = true;
  lblPatchInfo.visible = false;
  lblPatchInstructions.visible = false;
  cmdPatchNext.visible = false;
  cmdPatchCancel.Move(cmdPatchNext.left(), cmdPatchNext.top(), cmdPatchNext.width(),
                      cmdPatchNext.height());
  cmdPatchCancel.isDefault = true;
}

void Patch1::ShowWhatWasFound() {
  const RunState& state = run_.state;
  const PatchTarget target = FindPatchTarget(run_);
  const std::string program =
      state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix;
  caption = program;
  lblPatchTitle.caption = program;
  if (target.found) {
    const std::string note = LoadText(run_, state.UninstallerFileName.empty() ? 57 : 56);
    const std::string sentence = LoadText(run_, 58) + " " + state.FoundVersionName + ".  " + note;
    const std::string info = text::TrimBlanks(state.settings.program.PatchInfo);
    if (!info.empty()) {
      lblPatchDescriptionTitle.visible = true;
      lblPatchInfo.caption = info;
      lblPatchInstructions.caption = sentence;
    } else {
      lblPatchInfo.caption = sentence;
      lblPatchInstructions.caption = "";
      lblPatchDescriptionTitle.visible = false;
    }
  }
  // Nothing to patch, or the patch already applied, offers only Cancel.
  if (const std::string reason = PatchRefusal(run_, target); !reason.empty()) {
    OfferOnlyCancel(reason);
  }
}

}  // namespace zeb
