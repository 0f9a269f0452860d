// The links' scope before the installation: the command-line switches of an
// all-users installation, the non-administrator's own folders, and the
// boxes the interface reports.
#include "session/link_choices.h"

#include <gtest/gtest.h>

#include <string>

#include "../engine/registry_fixture.h"
#include "session/non_administrator_install.h"

namespace zeb {
namespace {

using testing::RegistryFixture;
using testing::SectionText;

const std::string kLinks = SectionText(
    "LINKS", {"a.exe<LOCATION>DESKTOPALL<NAME>All", "a.exe<LOCATION>PROGRAMSUSER\\X<NAME>User"});

TEST(ChooseLinkScope, TheSwitchesMoveTheLinksOfAnAllUsersInstallation) {
  struct Case {
    const char* arguments;
    std::int16_t installScope;
    std::string desktop, programs;
  };
  const Case cases[] = {
      {"", 1, "DESKTOPALL", "PROGRAMSUSER\\X"},
      {"/currentuser", 1, "DESKTOPUSER", "PROGRAMSUSER\\X"},
      {"/ALLUSERS", 1, "DESKTOPALL", "PROGRAMSALL\\X"},
      // A current-user installation keeps its links where they are.
      {"/ALLUSERS", 2, "DESKTOPALL", "PROGRAMSUSER\\X"},
  };
  for (const Case& c : cases) {
    RegistryFixture setup;
    SetCommandArguments(setup.run.state, c.arguments);
    RunState& state = setup.Prepare(kLinks, [&](RunState& s) { s.InstallScope = c.installScope; });
    ChooseLinkScope(setup.run);
    EXPECT_EQ(state.settings.links.Links[0].Location, c.desktop) << c.arguments;
    EXPECT_EQ(state.settings.links.Links[1].Location, c.programs) << c.arguments;
    EXPECT_EQ(state.LinkScope, "") << c.arguments;
  }
}

// With SHOWLINKCHANGEOPTION: the scope box is offered, and clearing it moves
// the links to the other scope; the link boxes reach the links phase.
TEST(TakeLinkChoices, AClearedScopeBoxMovesTheLinks) {
  struct Case {
    const char* location;
    bool offered;
    bool kept;
    std::string expected;
  };
  const Case cases[] = {
      {"DESKTOPALL", true, true, "DESKTOPALL"},
      {"DESKTOPALL", true, false, "DESKTOPUSER"},
      {"STARTMENUUSER", true, false, "STARTMENUALL"},
      {"DESKTOPALL", false, false, "DESKTOPALL"},
  };
  for (const Case& c : cases) {
    RegistryFixture setup;
    RunState& state = setup.Prepare(
        SectionText("LINKS", {std::string("a.exe<LOCATION>") + c.location + "<NAME>N"}),
        [&](RunState& s) {
          s.InstallScope = 1;
          s.settings.gui.ShowLinkChangeOption = c.offered;
        });
    ChooseLinkScope(setup.run);
    TakeLinkChoices(setup.run, LinkChoices{true, false, true, c.kept});
    EXPECT_EQ(state.settings.links.Links[0].Location, c.expected) << c.location << c.kept;
    EXPECT_TRUE(setup.run.install.ProgramsLinkTicked);
    EXPECT_FALSE(setup.run.install.StartMenuLinkTicked);
  }
  // Without boxes the value settings decide.
  RegistryFixture setup;
  setup.Prepare("", [](RunState& s) { s.settings.gui.DesktopCheckValue = false; });
  TakeLinkChoices(setup.run, std::nullopt);
  EXPECT_FALSE(setup.run.install.DesktopLinkTicked);
  EXPECT_TRUE(setup.run.install.ProgramsLinkTicked);
}

// A user who is not an administrator gets every link in his own folders.
TEST(NonAdministratorTest, MovesTheLinksToTheUser) {
  RegistryFixture setup;
  RunState& state = setup.Prepare(kLinks);
  std::string base;
  ASSERT_TRUE(PassesNonAdministratorTest(setup.run, base));
  EXPECT_EQ(state.settings.links.Links[0].Location, "DESKTOPUSER");
  EXPECT_EQ(state.settings.links.Links[1].Location, "PROGRAMSUSER\\X");
}

// File-type associations write under HKEY_CLASSES_ROOT, which a user who is
// not an administrator cannot change for the computer.
TEST(NonAdministratorTest, AnAssociationNeedsAnAdministrator) {
  for (const char* extension : {"abc", "exe"}) {
    RegistryFixture setup;
    setup.Prepare(SectionText("MISCELLANEOUS",
                              {std::string("FILETYPEASSOCIATE:") + extension + "<WITH>a.exe"}));
    std::string base;
    // .exe is left to the system, so it writes nothing and asks nothing.
    EXPECT_EQ(PassesNonAdministratorTest(setup.run, base), std::string(extension) == "exe")
        << extension;
  }
}

}  // namespace
}  // namespace zeb
