// The <UPGRADEFILES> grammar: the two paths around "<TO>", the leading
// backslash, patterns, the refused System-folder pattern and the chosen
// folder.
#include "definition/upgrade_files_section.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "definition/parse_settings.h"
#include "definition/program_folder.h"
#include "settings_fixture.h"

namespace zeb {
namespace {

using testing::MinimalDefinition;
using testing::SectionText;
using testing::SettingsFixture;

constexpr const char* kSystem = "C:\\WINDOWS\\system32";

TEST(UpgradeFilesSection, ReadsTheEarlierAndTheNewPath) {
  struct Case {
    const char* line;
    std::optional<UpgradeEntry> expected;
  };
  const Case cases[] = {
      {"settings.ini<TO>settings.ini", UpgradeEntry{"settings.ini", "settings.ini"}},
      {"  Data\\user.db <to> Data\\user.db  ", UpgradeEntry{"Data\\user.db", "Data\\user.db"}},
      // One leading backslash: below the program folder; two: a network path.
      {"\\a.ini<TO>\\b.ini", UpgradeEntry{"a.ini", "b.ini"}},
      {"\\\\server\\share\\a.ini<TO>a.ini", UpgradeEntry{"\\\\server\\share\\a.ini", "a.ini"}},
      {"C:\\Old\\*.cfg <RECURSIVE> <TO> <PROGRAMFOLDER>\\cfg\\",
       UpgradeEntry{"C:\\Old\\*.cfg <RECURSIVE>", "<PROGRAMFOLDER>\\cfg\\"}},
      // A single System file may be carried; only a pattern is refused.
      {"C:\\WINDOWS\\system32\\app.ocx<TO>app.ocx",
       UpgradeEntry{"C:\\WINDOWS\\system32\\app.ocx", "app.ocx"}},
      {"settings.ini", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseUpgradeFileLine(c.line, kSystem), c.expected) << c.line;
}

TEST(UpgradeFilesSection, APatternTowardsTheSystemFolderIsADefinitionError) {
  for (const char* line : {"*.dll<TO>C:\\WINDOWS\\SYSTEM32\\", "old\\*.*<TO><SYSTEMFOLDER32BIT>",
                           "<systemfolder64bit>\\*.ocx<TO>x\\"}) {
    try {
      ParseUpgradeFileLine(line, kSystem);
      ADD_FAILURE() << line;
    } catch (const ParserError& error) {
      EXPECT_EQ(error.number, parser_error::MultiFileToSystemFolder) << line;
    }
  }
}

TEST(UpgradeFilesSection, TheFullPassKeepsTheEntriesAndTheFolderGoesIntoBothPaths) {
  SettingsFixture setup;
  RunState& state =
      setup.Parse(MinimalDefinition() +
                  SectionText("UPGRADEFILES", {"<PROGRAMFOLDER>\\a.ini<TO><PROGRAMFOLDER>\\b.ini",
                                               "no arrow", "c.ini<TO>c.ini"}));
  ASSERT_EQ(state.settings.upgradeFiles.UpgradeFiles.size(), 2u);
  setup.run.destination.ProgramPath = "D:\\Tools";
  ExpandProgramFolder(setup.run);
  EXPECT_EQ(state.settings.upgradeFiles.UpgradeFiles[0],
            (UpgradeEntry{"D:\\Tools\\a.ini", "D:\\Tools\\b.ini"}));
  EXPECT_EQ(state.settings.upgradeFiles.UpgradeFiles[1], (UpgradeEntry{"c.ini", "c.ini"}));
}

}  // namespace
}  // namespace zeb
