#include "text/language_font.h"

#include <string>
#include <string_view>

#include "text/language.h"

namespace zeb {
namespace {

// The font a control with the font `current` gets in a language: the
// language's character set; for a language with a font of its own also that
// font, at `size` (0: the current size).
toolkit::Font LanguageFont(int languageBase, const toolkit::Font& current, double size) {
  toolkit::Font font = current;
  const Language* language = LanguageWithBase(languageBase);
  font.charset = language != nullptr ? language->characterSet : toolkit::charset::Default;
  if (language != nullptr && !language->fontName.empty()) {
    font.name = std::string(language->fontName);
    font.size = size > 0 ? size : current.size;
  }
  return font;
}

template <class Target>
bool ApplyFontTo(Run& run, Target& target, std::string_view caption, double size) {
  toolkit::Font font = LanguageFont(run.state.LanguageBase, target.font(), size);
  if (run.forms.CanShowCharset(font)) {
    target.SetFont(font);
    return true;
  }
  // Only the welcome text falls back; a splash not designed yet has none.
  if (run.windows && !caption.empty() && caption == run.windows->WelcomeCaption()) {
    target.fontCharset = toolkit::charset::Default;
    run.state.LanguageBase = kEnglishBase;
  }
  return false;
}

bool ShowsText(toolkit::ControlKind kind) {
  using toolkit::ControlKind;
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::DriveList:
    case ControlKind::FolderList:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool NeedsLanguageFont(int languageBase) { return languageBase >= 800 && languageBase <= 1200; }

bool ApplyLanguageFont(Run& run, toolkit::Control& control, double size) {
  return ApplyFontTo(run, control, control.DisplayText(), size);
}

bool ApplyLanguageFont(Run& run, toolkit::Form& form, double size) {
  return ApplyFontTo(run, form, form.caption(), size);
}

void ApplyLanguageFontToTextControls(Run& run, toolkit::Form& form) {
  if (!NeedsLanguageFont(run.state.LanguageBase)) return;
  for (toolkit::Control* control : form.controls()) {
    if (ShowsText(control->kind())) ApplyLanguageFont(run, *control);
  }
}

}  // namespace zeb
