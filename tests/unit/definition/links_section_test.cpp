// The <LINKS> grammar: each field, its defaults, the limit and the lines that
// are not links.
#include "definition/links_section.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "definition/program_folder.h"
#include "settings_fixture.h"

namespace zeb {
namespace {

using testing::kGenericParserNotice;
using testing::MinimalDefinition;
using testing::SectionText;
using testing::SettingsFixture;

LinkEntry Link(std::string target, std::string location, std::string name, std::string arguments,
               std::string iconFile, std::string iconIndex, std::string windowState) {
  return {std::move(target),   std::move(location),  std::move(name),       std::move(arguments),
          std::move(iconFile), std::move(iconIndex), std::move(windowState)};
}

TEST(LinksSection, ReadsEachFieldWithItsDefault) {
  struct Case {
    const char* line;
    std::optional<LinkEntry> expected;
  };
  const Case cases[] = {
      // The bare line: the icon is the target's first icon, the window normal.
      {"C:\\Prog\\app.exe<LOCATION>PROGRAMSALL<NAME>My App",
       Link("C:\\Prog\\app.exe", "PROGRAMSALL", "My App", "", "C:\\Prog\\app.exe", "0", "5")},
      // Blanks around the fields go, tags are found in any case.
      {"  C:\\a.exe <location> DesktopUser\\Tools <name> Tool <arguments> /x /y ",
       Link("C:\\a.exe", "DesktopUser\\Tools", "Tool", "/x /y", "C:\\a.exe", "0", "5")},
      // A web address has no icon until the line names one.
      {"www.example.com<LOCATION>DESKTOPALL<NAME>Site",
       Link("www.example.com", "DESKTOPALL", "Site", "", "", "", "5")},
      {"HTTPS://example.com/x<LOCATION>DESKTOPALL<NAME>Site<ICON>C:\\s.ico,3",
       Link("HTTPS://example.com/x", "DESKTOPALL", "Site", "", "C:\\s.ico", "3", "5")},
      // The icon path keeps a keyword: it runs on to the second "<".
      {"C:\\a.exe<LOCATION>PROGRAMSALL<NAME>A<ICON><PROGRAMFOLDER>\\app.ico,2",
       Link("C:\\a.exe", "PROGRAMSALL", "A", "", "<PROGRAMFOLDER>\\app.ico", "2", "5")},
      {"C:\\a.exe<LOCATION>PROGRAMSALL<NAME>A<ICON><PROGRAMFOLDER>\\app.ico<WINDOWSTATE>max",
       Link("C:\\a.exe", "PROGRAMSALL", "A", "", "<PROGRAMFOLDER>\\app.ico", "0", "3")},
      // An icon without an index keeps the index of the target's icon.
      {"C:\\a.exe<LOCATION>X<NAME>A<ICON>C:\\b.ico<WINDOWSTATE>Minimized",
       Link("C:\\a.exe", "X", "A", "", "C:\\b.ico", "0", "7")},
      {"C:\\a.exe<LOCATION>X<NAME>A<WINDOWSTATE>normal<ARGUMENTS>-q",
       Link("C:\\a.exe", "X", "A", "-q", "C:\\a.exe", "0", "5")},
      {"C:\\a.exe<LOCATION>X<NAME>A<WINDOWSTATE>hidden",
       Link("C:\\a.exe", "X", "A", "", "C:\\a.exe", "0", "5")},
      // An empty target or location is still a line the link phase judges.
      {"<LOCATION><NAME>A", Link("", "", "A", "", "", "0", "5")},
      // Not links: a tag missing, or the two in the wrong order.
      {"C:\\a.exe<LOCATION>PROGRAMSALL", std::nullopt},
      {"C:\\a.exe<NAME>A", std::nullopt},
      {"C:\\a.exe<NAME>A<LOCATION>PROGRAMSALL", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLinkLine(c.line), c.expected) << c.line;
}

TEST(LinksSection, TheFullPassKeepsTheLinksInFileOrderUpTo500) {
  SettingsFixture setup;
  RunState& state = setup.Parse(MinimalDefinition() +
                                SectionText("LINKS", {"a.exe<LOCATION>X<NAME>First", "not a link",
                                                      "b.exe<LOCATION>Y<NAME>Second"}));
  ASSERT_EQ(state.settings.links.Links.size(), 2u);
  EXPECT_EQ(state.settings.links.Links[0].Name, "First");
  EXPECT_EQ(state.settings.links.Links[1].Name, "Second");

  for (std::size_t count : {500u, 501u}) {
    std::string section = "<LINKS>\r\n";
    for (std::size_t n = 0; n < count; ++n) section += "a.exe<LOCATION>X<NAME>L\r\n";
    section += "</LINKS>\r\n";
    SettingsFixture limit;
    const bool ended = limit.ParseEnds(MinimalDefinition() + section).has_value();
    EXPECT_EQ(ended, count > 500) << count;
    EXPECT_EQ(limit.Showed(kGenericParserNotice), count > 500) << count;
  }
}

// Only the target and the icon get the chosen folder; the location keeps
// the keyword as written (an arguments text cannot hold one: it ends at "<").
TEST(LinksSection, TheChosenFolderGoesIntoTargetAndIconOnly) {
  SettingsFixture setup;
  setup.Parse(MinimalDefinition() +
              SectionText("LINKS", {"<PROGRAMFOLDER>\\app.exe<LOCATION><PROGRAMFOLDER>\\L"
                                    "<NAME>N"
                                    "<ICON><PROGRAMFOLDER>\\app.ico,1"}));
  setup.run.destination.ProgramPath = "D:\\Tools";
  ExpandProgramFolder(setup.run);
  const LinkEntry& link = setup.run.state.settings.links.Links.at(0);
  EXPECT_EQ(link.Target, "D:\\Tools\\app.exe");
  EXPECT_EQ(link.IconFile, "D:\\Tools\\app.ico");
  EXPECT_EQ(link.IconIndex, "1");
  EXPECT_EQ(link.Location, "<PROGRAMFOLDER>\\L");
}

}  // namespace
}  // namespace zeb
