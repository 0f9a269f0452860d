// The choice of the interface language: USELANGUAGE:, DISABLELANGUAGE:,
// the system's language and, when the system gives none, the registry.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "run_on_computer.h"
#include "text/language.h"

namespace zeb {
namespace {

constexpr std::int16_t kChoose = kChooseLanguageSetting;

struct SystemCase {
  const char* name;
  std::uint16_t systemLanguage;
  std::int16_t setting;  // LanguageSetting (USELANGUAGE:)
  const char* disabled;  // DisabledLanguages (DISABLELANGUAGE:)
  std::int16_t expected;
};

std::int16_t ChooseOn(std::uint16_t systemLanguage, std::int16_t setting, const char* disabled) {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  profile.systemLanguage = systemLanguage;
  testing::RunOnComputer fixture(profile);
  fixture.run.state.settings.gui.LanguageSetting = setting;
  fixture.run.state.settings.gui.DisabledLanguages = disabled;
  ChooseLanguage(fixture.run);
  return fixture.run.state.LanguageBase;
}

TEST(ChooseLanguage, FromTheSettingOrTheSystemLanguage) {
  const SystemCase cases[] = {
      {"English (US)", 0x0409, 0, "", 100},
      {"English (UK)", 0x0809, 0, "", 100},
      {"French", 0x040C, 0, "", 200},
      {"French (Canada): any sub-language", 0x0C0C, 0, "", 200},
      {"Spanish (modern sort)", 0x0C0A, 0, "", 300},
      {"German", 0x0407, 0, "", 400},
      {"Italian", 0x0410, 0, "", 500},
      {"Dutch (Belgium)", 0x0813, 0, "", 600},
      {"Portuguese (Brazil)", 0x0416, 0, "", 700},
      {"Japanese", 0x0411, 0, "", 800},
      {"Korean", 0x0412, 0, "", 900},
      {"Chinese (Taiwan)", 0x0404, 0, "", 1000},
      {"Chinese (PRC)", 0x0804, 0, "", 1100},
      {"Chinese (Hong Kong): Traditional", 0x0C04, 0, "", 1000},
      {"Chinese (Singapore): Simplified", 0x1004, 0, "", 1100},
      {"Chinese (Macau): Traditional", 0x1404, 0, "", 1000},
      {"Russian", 0x0419, 0, "", 1200},
      {"a language without a block: English", 0x0408, 0, "", 100},
      {"French disabled: English, not another language", 0x040C, 0, "FRENCH", 100},
      {"another language disabled", 0x040C, 0, "GERMAN", 200},
      {"disabled list upper-cased", 0x040C, 0, "german, french", 100},
      {"disabled keyword anywhere in the text", 0x0419, 0, "NORUSSIANPLEASE", 100},
      {"Hong Kong with Traditional disabled", 0x0C04, 0, "CHINESE-TRAD", 100},
      {"Hong Kong with Simplified disabled", 0x0C04, 0, "CHINESE-SIMP", 1000},
      {"Portuguese keyword has one U", 0x0816, 0, "PORTUGUESE", 700},
      {"USELANGUAGE:RUSSIAN", 0x0409, 12, "", 1200},
      {"USELANGUAGE:ENGLISH ignores DISABLELANGUAGE:", 0x040C, 1, "ENGLISH", 100},
      {"USELANGUAGE:PORTUGESE on a French system", 0x040C, 7, "PORTUGESE", 700},
      {"USELANGUAGE:CHINESE-TRAD", 0x0804, 10, "", 1000},
  };
  for (const SystemCase& c : cases) {
    EXPECT_EQ(ChooseOn(c.systemLanguage, c.setting, c.disabled), c.expected) << c.name;
  }
}

// CHOOSE keeps the first choice, made before DISABLELANGUAGE: was known.
TEST(ChooseLanguage, ChooseKeepsTheFirstChoiceAndIgnoresDisabledLanguages) {
  sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::Windows7);
  profile.systemLanguage = 0x040C;
  testing::RunOnComputer fixture(profile);
  zeb::Run& run = fixture.run;

  ChooseLanguage(run);  // before the definition file is read
  EXPECT_EQ(run.state.LanguageBase, 200);

  run.state.settings.gui.LanguageSetting = kChoose;
  run.state.settings.gui.DisabledLanguages = "FRENCH";
  ChooseLanguage(run);
  EXPECT_EQ(run.state.LanguageBase, 200);

  // Without CHOOSE, the second choice applies the disabled list.
  run.state.settings.gui.LanguageSetting = 0;
  ChooseLanguage(run);
  EXPECT_EQ(run.state.LanguageBase, 100);
}

struct RegistryCase {
  const char* name;
  std::optional<std::string> locale;          // HKU\.DEFAULT\...\International "Locale"
  std::optional<std::string> resourceLocale;  // HKCU\Control Panel\Desktop "ResourceLocale"
  const char* disabled;
  std::int16_t expected;
};

// A system that gives no language (identifier 0): the registry's locale.
TEST(ChooseLanguage, RegistryLocaleWhenTheSystemGivesNoLanguage) {
  const RegistryCase cases[] = {
      {"default user's locale", "0000040C", std::nullopt, "", 200},
      {"lower-case hexadecimal", "0000040c", std::nullopt, "", 200},
      {"current user's resource locale wins", "0000040C", "00000407", "", 400},
      {"resource locale alone", std::nullopt, "00000419", "", 1200},
      {"PRC", "00000804", std::nullopt, "", 1100},
      {"Hong Kong has no block here", "00000C04", std::nullopt, "", 100},
      {"disabled language", "0000040C", std::nullopt, "FRENCH", 100},
      {"no locale", std::nullopt, std::nullopt, "", 100},
      {"locale 0", "00000000", std::nullopt, "", 100},
      {"text that is no number", "none", std::nullopt, "", 100},
      {"a number too large for 32 bits fails the step", "0000040C", "100000407", "", 100},
  };
  for (const RegistryCase& c : cases) {
    sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::Windows98SE);
    profile.systemLanguage = 0;
    testing::RunOnComputer fixture(profile);
    sim::Computer& computer = fixture.computer;
    const std::string international = ".DEFAULT\\Control Panel\\International";
    const std::string desktop = "Control Panel\\Desktop";
    // A value the case does not give cannot be read, whatever Windows put there.
    if (c.locale) {
      computer.SetRegistryValue(platform::RegistryRoot::Users, international, "Locale",
                                platform::RegistryValue::String(*c.locale));
    } else {
      computer.DenyRegistryKey(platform::RegistryRoot::Users, international);
    }
    if (c.resourceLocale) {
      computer.SetRegistryValue(platform::RegistryRoot::CurrentUser, desktop, "ResourceLocale",
                                platform::RegistryValue::String(*c.resourceLocale));
    } else {
      computer.DenyRegistryKey(platform::RegistryRoot::CurrentUser, desktop);
    }
    fixture.run.state.settings.gui.DisabledLanguages = c.disabled;
    ChooseLanguage(fixture.run);
    EXPECT_EQ(fixture.run.state.LanguageBase, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace zeb
