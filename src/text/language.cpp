#include "text/language.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/text_rules.h"

namespace zeb {
namespace {

// Font names as Unicode code points; the compiler stores them as UTF-8.
constexpr std::array<Language, 12> kLanguages = {{
    {1, "ENGLISH", 100, 1, ""},
    {2, "FRENCH", 200, 1, ""},
    {3, "SPANISH", 300, 1, ""},
    {4, "GERMAN", 400, 1, ""},
    {5, "ITALIAN", 500, 1, ""},
    {6, "DUTCH", 600, 1, ""},
    {7, "PORTUGESE", 700, 1, ""},  // the keyword is spelled with one U
    {8, "JAPANESE", 800, 128, "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF"},
    {9, "KOREAN", 900, 129, "\uAD74\uB9BC"},
    {10, "CHINESE-TRAD", 1000, 136, "\u65B0\u7D30\u660E\u9AD4"},
    {11, "CHINESE-SIMP", 1100, 134, "\u5B8B\u4F53"},
    {12, "RUSSIAN", 1200, 204, ""},
}};

// Windows' primary language numbers.
constexpr std::uint32_t kPrimaryChinese = 4;
constexpr std::uint32_t kAnySubLanguage = 0xFFFF;

struct SystemLanguageRow {
  std::uint32_t primary;
  std::uint32_t subLanguage;  // kAnySubLanguage: every one
  std::int16_t base;
};

// Checked in order; a later matching row wins.
constexpr std::array<SystemLanguageRow, 15> kSystemLanguages = {{
    {9, kAnySubLanguage, 100},   // English
    {12, kAnySubLanguage, 200},  // French
    {10, kAnySubLanguage, 300},  // Spanish
    {7, kAnySubLanguage, 400},   // German
    {16, kAnySubLanguage, 500},  // Italian
    {19, kAnySubLanguage, 600},  // Dutch
    {22, kAnySubLanguage, 700},  // Portuguese
    {17, kAnySubLanguage, 800},  // Japanese
    {18, kAnySubLanguage, 900},  // Korean
    {kPrimaryChinese, 1, 1000},  // Taiwan
    {kPrimaryChinese, 2, 1100},  // PRC
    {kPrimaryChinese, 3, 1000},  // Hong Kong
    {kPrimaryChinese, 4, 1100},  // Singapore
    {kPrimaryChinese, 5, 1000},  // Macau
    {25, kAnySubLanguage, 1200},  // Russian
}};

// The registry values that name the locale when the system gives no
// language: HKEY_USERS's default user, then the current user's.
constexpr const char* kDefaultUserInternationalKey = ".DEFAULT\\Control Panel\\International";
constexpr const char* kCurrentUserDesktopKey = "Control Panel\\Desktop";

// A locale number written in hexadecimal ("00000409"): the leading digits
// and letters A to F in either case, up to the first other character.
// Nothing when it does not fit in 32 bits.
std::optional<std::uint32_t> ParseLocaleNumber(const std::string& text) {
  std::uint64_t number = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                       : -1;
    if (digit < 0) break;
    number = number * 16 + static_cast<std::uint64_t>(digit);
    if (number > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(number);
}

// The text of a registry string value; nothing when the value cannot be
// read or holds no text. The keys read here have one view only.
std::optional<std::string> ReadRegistryText(Run& run, platform::RegistryRoot root,
                                            const std::string& key, const std::string& name) {
  auto value = run.machine.registry().ReadValue(root, key, name, platform::registry_access::Read);
  if (!value) return std::nullopt;
  if (value->type != platform::RegistryValueType::String &&
      value->type != platform::RegistryValueType::ExpandString) {
    return std::nullopt;
  }
  return value->data;
}

// The language of the locale the registry names, for a system that gives
// no language of its own. English when the registry names none we have or
// a value cannot be read as a number.
std::int16_t BaseFromRegistryLocale(Run& run) {
  std::uint32_t locale = 0;
  auto readLocale = [&](platform::RegistryRoot root, const char* key, const char* name) {
    auto text = ReadRegistryText(run, root, key, name);
    if (!text) return true;
    auto number = ParseLocaleNumber(*text);
    if (!number) return false;
    locale = *number;
    return true;
  };
  if (!readLocale(platform::RegistryRoot::Users, kDefaultUserInternationalKey, "Locale") ||
      !readLocale(platform::RegistryRoot::CurrentUser, kCurrentUserDesktopKey, "ResourceLocale")) {
    return kEnglishBase;
  }
  if (locale == 0) return kEnglishBase;
  std::int16_t base =
      BaseForSystemLanguage(locale, run.state.settings.gui.DisabledLanguages, false);
  return base != 0 ? base : kEnglishBase;
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

const Language* LanguageWithBase(int base) {
  auto found = std::ranges::find(kLanguages, base, &Language::base);
  return found != kLanguages.end() ? &*found : nullptr;
}

const Language* LanguageWithKeyword(std::string_view keyword) {
  auto found = std::ranges::find(kLanguages, keyword, &Language::keyword);
  return found != kLanguages.end() ? &*found : nullptr;
}

std::int16_t BaseForSystemLanguage(std::uint32_t languageId, std::string_view disabledLanguages,
                                   bool allChineseVariants) {
  std::uint32_t bits = languageId & 0xFFFF;
  std::uint32_t primary = bits & 0x3FF;
  std::uint32_t subLanguage = (bits + 512) / 1024;  // bits / 1024, rounded to the nearest
  std::string disabled = text::UpperCase(disabledLanguages);

  std::int16_t base = 0;
  for (const SystemLanguageRow& row : kSystemLanguages) {
    if (row.primary != primary) continue;
    if (row.subLanguage != kAnySubLanguage && row.subLanguage != subLanguage) continue;
    if (!allChineseVariants && row.primary == kPrimaryChinese && row.subLanguage > 2) continue;
    if (disabled.find(LanguageWithBase(row.base)->keyword) != std::string::npos) continue;
    base = row.base;
  }
  return base;
}

void ChooseLanguage(Run& run) {
  std::int16_t setting = run.state.settings.gui.LanguageSetting;
  if (setting >= 1 && setting <= static_cast<std::int16_t>(kLanguages.size())) {
    run.state.LanguageBase = kLanguages[static_cast<std::size_t>(setting - 1)].base;
    return;
  }
  // CHOOSE keeps the first choice, made before DISABLELANGUAGE: was read.
  if (setting == kChooseLanguageSetting) return;

  // No setting (or one the settings never make): the system's language. A
  // language identifier of 0 (neutral) is no answer; then the registry
  // says which locale the computer uses.
  std::uint16_t systemLanguage = run.machine.locale().SystemDefaultLanguage();
  if (systemLanguage == 0) {
    run.state.LanguageBase = BaseFromRegistryLocale(run);
    return;
  }
  std::int16_t base =
      BaseForSystemLanguage(systemLanguage, run.state.settings.gui.DisabledLanguages);
  run.state.LanguageBase = base != 0 ? base : kEnglishBase;
}

}  // namespace zeb
