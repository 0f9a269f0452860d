// The twelve interface languages and the choice of one for the run.
//
// Each language has a block of the message catalogue starting at its base
// (English 100 to Russian 1200), the character set its texts need and, for
// the East Asian languages, the font that shows them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/run.h"

namespace zeb {

inline constexpr std::int16_t kEnglishBase = 100;
// LanguageSetting for USELANGUAGE:CHOOSE: keep the language of the first
// choice at start-up, which is the system's.
inline constexpr std::int16_t kChooseLanguageSetting = 999;

struct Language {
  std::int16_t index;          // LanguageSetting (USELANGUAGE:) that picks it
  std::string_view keyword;    // as USELANGUAGE: and DISABLELANGUAGE: spell it
  std::int16_t base;           // LanguageBase
  std::uint8_t characterSet;   // font character set of its texts
  std::string_view fontName;   // UTF-8; empty: the control keeps its font
};

// The languages in index order (index 1 first).
std::span<const Language> Languages();
// The language of a LanguageBase or of a keyword; nullptr when none.
const Language* LanguageWithBase(int base);
const Language* LanguageWithKeyword(std::string_view keyword);

// The language a Windows language identifier maps to, as its base; 0 when
// it maps to none. A language whose keyword occurs in the upper-cased
// `disabledLanguages` is never the answer. With `allChineseVariants` off,
// only Chinese (Taiwan) and Chinese (PRC) map to a Chinese block.
std::int16_t BaseForSystemLanguage(std::uint32_t languageId, std::string_view disabledLanguages,
                                   bool allChineseVariants = true);

// Sets run.state.LanguageBase from LanguageSetting, DisabledLanguages and
// the system's language. Called twice at start-up: before the definition
// file is read (every setting still zero) and after its early pass.
void ChooseLanguage(Run& run);

}  // namespace zeb
