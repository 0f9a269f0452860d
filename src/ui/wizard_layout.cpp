#include "ui/wizard_layout.h"

#include <algorithm>
#include <vector>

#include "base/text_rules.h"

namespace zeb {
namespace {

constexpr int kLargeScreenPixels = 1024;
constexpr int kEnlargeForBoxesPixels = 775;

// A long component of the folder cut short: the part of the text after
// "\" + component keeps its first `kept` + 1 characters, then "...".
// `excess` is how many characters are still too many.
void ShortenComponent(std::string& text, const std::string& component, int& excess, int threshold,
                      int cut) {
  const int length = static_cast<int>(text::CharacterCount(component));
  const bool lastCut = excess < threshold;
  const std::size_t at = text.find("\\" + component);
  if (at != std::string::npos) {
    const int kept = lastCut ? length - excess : length - cut;
    text = text.substr(0, at + 1) +
           text::LeftCharacters(component, static_cast<std::size_t>(kept) + 1) + "..." +
           text.substr(at + 1 + component.size());
  }
  excess = lastCut ? 0 : excess - cut;
}

// The first component longer than `longer` that is none of the others.
const std::string* FirstLonger(const std::vector<std::string>& components, std::size_t longer,
                               const std::string* notThis, const std::string* norThis) {
  for (const std::string& component : components) {
    if (text::CharacterCount(component) <= longer) continue;
    if (notThis && component == *notThis) continue;
    if (norThis && component == *norThis) continue;
    return &component;
  }
  return nullptr;
}

}  // namespace

WizardLook LookOf(const RunState& state) {
  WizardLook look;
  const std::string type = text::UpperCase(state.settings.gui.InterfaceType);
  if (type == "WIZARD2") {
    look.variant = 2;
    look.themedButtons = true;
    look.nextWaitsForAgreement = true;
    look.leftImage = "WIZARD2IMAGE";
    look.smallImage = "MODERNSMALL16";
    return look;
  }
  const bool oldWindows =
      state.facts.OsMajor == 4 && (state.facts.OsMinor == 0 || state.facts.OsMinor == 3);
  if (type != "WIZARD3" || oldWindows) return look;
  look.secondSet = true;
  look.nextWaitsForAgreement = true;
  look.variant = state.settings.gui.Wizard4Style ? 4 : state.settings.gui.Wizard5Style ? 5 : state.settings.gui.Wizard6Style ? 6 : 3;
  look.buttonPictures = look.variant == 3 || look.variant == 5;
  if (look.variant >= 5) {
    look.leftImage = "WIZARD2IMAGE";
    look.smallImage = "MODERNSMALL16";
  }
  return look;
}

LayoutScale ChooseLayoutScale(int setting, int screenWidthPixels, bool scopeBoxShown,
                              bool allThreeLinkBoxes) {
  LayoutScale result{setting, false};
  if (screenWidthPixels < kLargeScreenPixels) {
    result.scale = 0;
  } else if (result.scale == 1) {
    result.scale = screenWidthPixels == kLargeScreenPixels ? 2 : 3;
  }
  if (result.scale == 0 && scopeBoxShown && allThreeLinkBoxes) {
    if (screenWidthPixels > kEnlargeForBoxesPixels) {
      result.scale = 2;
    } else {
      result.dropProgramsBox = true;
    }
  }
  return result;
}

int LanguageButtonWidening(int languageBase, int scale) {
  const bool scale3 = scale == 3;
  int widening = 0;
  switch (languageBase) {
    case 200:  // French
    case 300:  // Spanish
    case 600:  // Dutch
    case 700:  // Portuguese
      widening = scale3 ? 500 : 300;
      break;
    case 400:  // German
      widening = scale3 ? 400 : 200;
      break;
    case 500:  // Italian
      widening = scale3 ? 900 : 700;
      break;
    case 800:   // Japanese
    case 1000:  // Traditional Chinese
    case 1100:  // Simplified Chinese
      widening = scale3 ? 600 : 400;
      break;
    case 900:  // Korean
      widening = scale3 ? 1200 : 1000;
      break;
    case 1200:  // Russian
      widening = 400;
      break;
    default:  // English
      break;
  }
  if (widening == 0 && IsEnlarged(scale)) widening = 200;
  return widening;
}

std::string FitFolderLabel(std::string_view folder, int scale) {
  const int limit = scale == 2 ? 56 : scale == 3 ? 48 : 52;
  std::string text(folder);
  int excess = static_cast<int>(text::CharacterCount(text)) - limit;
  if (excess <= 0) return text;
  std::vector<std::string> components;
  for (std::size_t start = 0;;) {
    const std::size_t slash = text.find('\\', start);
    components.emplace_back(text.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  const std::string* a = FirstLonger(components, 30, nullptr, nullptr);
  const std::string* b = FirstLonger(components, 20, a, nullptr);
  const std::string* c = FirstLonger(components, 10, a, b);
  if (a) ShortenComponent(text, *a, excess, 27, 26);
  if (b && excess != 0) ShortenComponent(text, *b, excess, 17, 16);
  if (c && excess != 0) ShortenComponent(text, *c, excess, 7, 6);
  return text;
}

}  // namespace zeb
