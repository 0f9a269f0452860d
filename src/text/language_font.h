// The font step of the East Asian and Russian languages: the character set
// their texts need and, for Japanese, Korean and the two Chinese, the font
// that shows them (the language table, text/language.h).
//
// The step fails when the computer has no font for the character set (the
// backend cannot show it). Then the control keeps its font, and when the
// control is the splash window's welcome text (its caption equals the
// welcome label's), that text goes back to the default character set and
// the run falls back to English.
#pragma once

#include "core/run.h"
#include "forms/control.h"
#include "forms/form.h"

namespace zeb {

// Japanese, Korean, the two Chinese and Russian (LanguageBase 800 to 1200):
// the languages whose windows get the font step.
bool NeedsLanguageFont(int languageBase);

// The font step for one control or form, at a size in points (0: the size
// it has). False when it failed.
bool ApplyLanguageFont(Run& run, toolkit::Control& control, double size = 0);
bool ApplyLanguageFont(Run& run, toolkit::Form& form, double size = 0);

// The font step, at their own sizes, for every control of the form that
// shows text, when the run's language needs it.
void ApplyLanguageFontToTextControls(Run& run, toolkit::Form& form);

}  // namespace zeb
