// <PREREQUISITES>: the requirement keys, their value checks and the retired
// keys, read on both passes.
#include <gtest/gtest.h>

#include <string>

#include "settings_fixture.h"

namespace zeb {
namespace {

using testing::SettingsFixture;

// A package whose <PREREQUISITES> holds exactly the lines.
std::string Prerequisites(std::initializer_list<std::string_view> lines) {
  return testing::MinimalDefinition() + testing::SectionText("PREREQUISITES", lines);
}

TEST(Prerequisites, SizesAndSpeedsAreUpperCasedWithTheirBlanks) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Prerequisites({"HD: 50m", "RAM:1.5g", "  CPU:  800Mhz  "}));
  EXPECT_EQ(state.settings.requirements.DiskRequirement, " 50M");
  EXPECT_EQ(state.settings.requirements.RamRequirement, "1.5G");
  EXPECT_EQ(state.settings.requirements.CpuRequirement, "  800MHZ");
}

TEST(Prerequisites, DisplayFlagsAndExcludedSystems) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Prerequisites({
      "VIDEORES: 1024 x 768 ", "VIDEOBIT:16", "NOLIMITOS:1", "BYPASSADMINCHECK:1",
      "ALLOWNONADMIN:0", "REQUIRESELEVATEDADMIN:2", "NOINSTALLOS:95,98",
  }));
  EXPECT_EQ(state.settings.requirements.VideoWidthRequirement, 1024);
  EXPECT_EQ(state.settings.requirements.VideoHeightRequirement, 768);
  EXPECT_EQ(state.settings.requirements.VideoBitsRequirement, 16);
  EXPECT_TRUE(state.settings.requirements.NoOsUpperLimit);
  EXPECT_TRUE(state.settings.requirements.BypassAdminCheck);
  EXPECT_FALSE(state.settings.requirements.AllowNonAdmin);
  EXPECT_TRUE(state.settings.requirements.RequireElevatedAdmin);
  EXPECT_EQ(state.settings.requirements.ExcludedOsList, "95,98");
}

TEST(Prerequisites, NoInstallOsWinsOverNoInstall) {
  SettingsFixture setup;
  RunState& state = setup.Parse(testing::MinimalDefinition({"NOINSTALL:XP"}) +
                                testing::SectionText("PREREQUISITES", {"NOINSTALLOS:VISTA"}));
  EXPECT_EQ(state.settings.requirements.ExcludedOsList, "VISTA");
}

TEST(Prerequisites, CustomPrerequisiteBlocksAreNotReadForTheseKeys) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Prerequisites({
      "RAM:64M",
      "CUSTOMPREREQUISITE:Runtime",
      "RAM:128",  // no unit: would end the run if it were read here
      "DOTNETVERSION:2.0",
      "/CUSTOMPREREQUISITE",
      "CPU:500M",
  }));
  EXPECT_EQ(state.settings.requirements.RamRequirement, "64M");
  EXPECT_EQ(state.settings.requirements.CpuRequirement, "500M");
}

TEST(Prerequisites, MalformedValuesAndRetiredKeysEndTheEarlyPassWithAnErrorBox) {
  const std::string retired =
      " is no longer supported in ZEB Setup. Its functionality is implemented elsewhere. Please "
      "read the Version Changes section of ZEB Setup Help for v6.0.";
  struct Case {
    const char* line;
    std::string message;
  };
  const Case cases[] = {
      {"HD:500", "HD: setting must specify B,K,M, or G (for bytes, kilobytes, megabytes, "
                 "gigabytes) after number"},
      {"RAM: 512", "RAM: setting must specify B,K,M, or G (for bytes, kilobytes, megabytes, "
                   "gigabytes) after number"},
      {"CPU:800K", "CPU: setting must specify M or G (for megahertz or gigahertz) after number"},
      {"VIDEORES:800", "VIDEORES: setting must be in format like 800x600, etc."},
      {"DOTNETVERSION:2.0", "DOTNETVERSION" + retired},
      {"ieversion:6", "IEVERSION" + retired},
      {"FLASHOCXVERSION:", "FLASHOCXVERSION" + retired},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    EXPECT_EQ(setup.ParseEnds(Prerequisites({c.line}), false), 0u) << c.line;
    ASSERT_EQ(setup.computer.MessageBoxes().size(), 1u) << c.line;
    EXPECT_EQ(setup.computer.MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(setup.computer.MessageBoxes()[0].text, c.message);
  }
}

TEST(Prerequisites, ValuesWithTheirUnitLetterAnywhereAreAccepted) {
  for (const char* line : {"HD:1.5 GB", "RAM:100K", "CPU:1.2GHZ", "VIDEORES:x", "HD:b"}) {
    SettingsFixture setup;
    EXPECT_FALSE(setup.ParseEnds(Prerequisites({line})).has_value()) << line;
  }
}

}  // namespace
}  // namespace zeb
