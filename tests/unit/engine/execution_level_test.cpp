// The execution level from manifest fixtures, and what the program opened
// at the end makes of it.
#include "engine/execution_level.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "registry_fixture.h"

namespace zeb::testing {
namespace {

constexpr const char* kProgram = "C:\\Program Files\\Test App\\app.exe";

std::string Manifest(const std::string& level) {
  return "<?xml version=\"1.0\"?>\r\n<assembly><trustInfo><security><requestedPrivileges>\r\n"
         "<requestedExecutionLevel level=\"" +
         level +
         "\" uiAccess=\"false\"/>\r\n</requestedPrivileges></security></trustInfo>"
         "</assembly>\r\n";
}

TEST(GetRequestedExecutionLevel, ReadsTheExternalManifestThenTheResource) {
  struct Case {
    const char* name;
    std::optional<std::string> external;
    std::optional<std::string> resource;
    std::string expected;
  };
  const std::string huge = Manifest("requireAdministrator") + std::string(64000, ' ');
  const Case cases[] = {
      {"no manifest", std::nullopt, std::nullopt, ""},
      {"external", Manifest("asInvoker"), std::nullopt, "asInvoker"},
      {"resource, any case", std::nullopt, Manifest("HighestAvailable"), "highestAvailable"},
      {"the external one first", Manifest("asInvoker"), Manifest("requireAdministrator"),
       "asInvoker"},
      {"an external one without a level", "<assembly/>", Manifest("requireAdministrator"),
       "requireAdministrator"},
      {"a resource above 64,000 bytes", std::nullopt, huge, ""},
      // Only the element's own text counts.
      {"a word after the element", std::nullopt,
       "<requestedExecutionLevel level=\"x\"/><!-- requireAdministrator -->", ""},
      {"no attribute", std::nullopt, "<assembly>requireAdministrator</assembly>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegistryFixture setup;
    setup.computer.RegisterProgram(kProgram, [](sim::Computer&, const std::string&) { return 0u; });
    if (c.external) setup.computer.AddFile(std::string(kProgram) + ".manifest", *c.external);
    if (c.resource) setup.computer.SetManifest(kProgram, *c.resource);
    EXPECT_EQ(GetRequestedExecutionLevel(setup.run, kProgram), c.expected);
  }
}

TEST(CheckOpenProgramExecutionLevel, AProgramAskingForAdministratorRightsIsOpenedElevated) {
  const std::string detected = " - OpenProgram's detected requestedExecutionLevel: ";
  const std::string switched =
      " - Because the requestedExecutionLevel specifies needing admin or highestavailable, the "
      "program has been changed to be run as an elevated admin";
  struct Case {
    const char* openProgram;
    std::optional<std::string> level;
    bool elevatedBefore;
    bool elevatedAfter;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", "requireAdministrator", false, false, {}},
      {"<PROGRAMFOLDER>\\app.exe /x",
       "requireAdministrator",
       false,
       true,
       {detected + "requireAdministrator", switched}},
      {"<PROGRAMFOLDER>\\app.exe",
       "highestAvailable",
       false,
       true,
       {detected + "highestAvailable", switched}},
      {"<PROGRAMFOLDER>\\app.exe",
       "requireAdministrator",
       true,
       true,
       {detected + "requireAdministrator"}},
      {"<PROGRAMFOLDER>\\app.exe", "asInvoker", false, false, {detected + "asInvoker"}},
      {"<PROGRAMFOLDER>\\app.exe",
       std::nullopt,
       false,
       false,
       {detected + "None detected", "",
        " - WARNING: The lack of a requestedExecutionLevel in a manifest signifies that your "
        "program may not be fully Windows Vista-aware and thus may not operate as expected on "
        "Vista (or greater OS). It should install fine, but you may want to make sure your "
        "program operates as you expect it to on Vista.",
        ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openProgram);
    RegistryFixture setup;
    setup.computer.RegisterProgram(kProgram, [](sim::Computer&, const std::string&) { return 0u; });
    if (c.level) setup.computer.SetManifest(kProgram, Manifest(*c.level));
    RunState& state = setup.Prepare(
        std::string("<MISCELLANEOUS>\r\nOPENPROGRAM:") + c.openProgram + "\r\n</MISCELLANEOUS>\r\n",
        [&](RunState& s) { s.settings.requirements.RequireElevatedAdmin = c.elevatedBefore; });
    const std::size_t before = setup.LogEntries().size();
    LogOpenProgramExecutionLevel(setup.run, CheckOpenProgramExecutionLevel(setup.run));
    EXPECT_EQ(state.settings.requirements.RequireElevatedAdmin, c.elevatedAfter);
    std::vector<std::string> entries = setup.LogEntries();
    std::vector<std::string> written(entries.begin() + static_cast<std::ptrdiff_t>(before),
                                     entries.end());
    EXPECT_EQ(written, c.lines);
  }
}

}  // namespace
}  // namespace zeb::testing
