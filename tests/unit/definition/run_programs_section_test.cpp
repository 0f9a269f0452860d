// The <RUNPROGRAMS> grammar: waits and <NOWAIT>, the leading backslash, the
// refused upgrader and the chosen folder.
#include "definition/run_programs_section.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "definition/program_folder.h"
#include "settings_fixture.h"

namespace zeb {
namespace {

using testing::MinimalDefinition;
using testing::SectionText;
using testing::SettingsFixture;

TEST(RunProgramsSection, ReadsTheCommandAndItsWait) {
  struct Case {
    const char* line;
    std::optional<RunProgramEntry> expected;
  };
  const Case cases[] = {
      {"C:\\Tools\\setup.exe /q", RunProgramEntry{"C:\\Tools\\setup.exe /q", true}},
      {"  readme.html  ", RunProgramEntry{"readme.html", true}},
      // <NOWAIT> in any case; the text after it is ignored.
      {"tool.exe <NOWAIT>", RunProgramEntry{"tool.exe", false}},
      {"tool.exe -x <nowait> ignored", RunProgramEntry{"tool.exe -x", false}},
      // One leading backslash means below the setup folder; two are a
      // network path and stay.
      {"\\sub\\tool.exe", RunProgramEntry{"sub\\tool.exe", true}},
      {"  \\sub\\tool.exe<NoWait>", RunProgramEntry{"sub\\tool.exe", false}},
      {"\\\\server\\share\\tool.exe", RunProgramEntry{"\\\\server\\share\\tool.exe", true}},
      // The keyword stays until the installation knows the folder.
      {"<PROGRAMFOLDER>\\first.exe", RunProgramEntry{"<PROGRAMFOLDER>\\first.exe", true}},
      {"<NOWAIT>", RunProgramEntry{"", false}},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRunProgramLine(c.line), c.expected) << c.line;
}

TEST(RunProgramsSection, TheFullPassKeepsTheEntriesInFileOrderAndTheFolderGoesIn) {
  SettingsFixture setup;
  RunState& state =
      setup.Parse(MinimalDefinition() + SectionText("RUNPROGRAMS", {"<PROGRAMFOLDER>\\first.exe /a",
                                                                    "", "notes.txt <NOWAIT>"}));
  ASSERT_EQ(state.settings.runPrograms.RunPrograms.size(), 2u);
  setup.run.destination.ProgramPath = "D:\\Tools";
  ExpandProgramFolder(setup.run);
  EXPECT_EQ(state.settings.runPrograms.RunPrograms[0],
            (RunProgramEntry{"D:\\Tools\\first.exe /a", true}));
  EXPECT_EQ(state.settings.runPrograms.RunPrograms[1], (RunProgramEntry{"notes.txt", false}));
}

TEST(RunProgramsSection, TheUpgraderInAnyCaseEndsTheRunWithItsNotice) {
  for (const char* line : {"ZEBUPGRADER.EXE", "C:\\x\\ZebUpgrader.exe /u <NOWAIT>"}) {
    SettingsFixture setup;
    EXPECT_TRUE(setup.ParseEnds(MinimalDefinition() + SectionText("RUNPROGRAMS", {"a.exe", line}))
                    .has_value())
        << line;
    EXPECT_TRUE(setup.Showed(kUpgraderInRunProgramsNotice)) << line;
  }
}

}  // namespace
}  // namespace zeb
