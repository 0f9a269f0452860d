#include "definition/definition_reader.h"

#include <gtest/gtest.h>

#include "definition/parse_settings.h"
#include "definition/sections.h"
#include "../startup/setup_fixture.h"

namespace zeb {
namespace {

using testing::DefinitionText;
using testing::MinimalDefinition;
using testing::ProfileWithArguments;
using testing::SetupFixture;

constexpr const char* kUnreadable = "Setup Error! Did you extract your files?";
constexpr const char* kMissingSections =
    "Setup Error: The Setup definition file is missing the <PROGRAMINFO> and/or <INSTALL> "
    "sections.  Setup aborted.";

TEST(LocateDefinitionFile, WithoutAPathTheProgramsFolderIsTheSetupFolder) {
  SetupFixture setup(ProfileWithArguments("/SILENT"));
  LocateDefinitionFile(setup.run);
  EXPECT_EQ(setup.run.state.SetupFolder, "C:\\Setup");
  EXPECT_EQ(setup.run.state.RedirectedExeFolder, "");
  EXPECT_EQ(setup.run.state.CommandArguments, "/SILENT");
}

TEST(LocateDefinitionFile, APathEndingInTheFileNameNamesTheSetupFolder) {
  SetupFixture setup(ProfileWithArguments("C:\\Pkg\\ZEBset.dat /SILENT"));
  setup.computer.AddFolder("C:\\Pkg");
  LocateDefinitionFile(setup.run);
  EXPECT_EQ(setup.run.state.SetupFolder, "C:\\Pkg");
  EXPECT_EQ(setup.run.state.CommandArguments, "/SILENT");
  EXPECT_EQ(setup.run.state.RedirectedExeFolder, "C:\\Setup");
  EXPECT_EQ(setup.computer.files().CurrentFolder(), "C:\\Pkg");
}

TEST(LocateDefinitionFile, QuotesAreKept) {
  SetupFixture setup(ProfileWithArguments("\"C:\\My Pkg\\zebset.dat\" /VERYSILENT"));
  LocateDefinitionFile(setup.run);
  EXPECT_EQ(setup.run.state.SetupFolder, "\"C:\\My Pkg");
  EXPECT_EQ(setup.run.state.CommandArguments, "\" /VERYSILENT");
}

TEST(ReadDefinitionFile, LinesEndAtCrOrCrLfAndKeepTheirText) {
  SetupFixture setup;
  setup.WriteDefinition("first\r\nsecond\rthird\nstill third\r\n\r\nlast");
  ReadDefinitionFile(setup.run);
  const DefinitionFile& file = setup.run.definition;
  ASSERT_EQ(file.LineCount, 5);
  EXPECT_EQ(file.Line(1), "first");
  EXPECT_EQ(file.Line(2), "second");
  EXPECT_EQ(file.Line(3), "third\nstill third");
  EXPECT_EQ(file.Line(4), "");
  EXPECT_EQ(file.Line(5), "last");
}

TEST(ReadDefinitionFile, TakesTheTextInTheAnsiCodePage) {
  SetupFixture setup;
  setup.WriteDefinition("NAME:Caf\xE9\r\n");
  ReadDefinitionFile(setup.run);
  EXPECT_EQ(setup.run.definition.Line(1), "NAME:Caf\xC3\xA9");
}

TEST(ReadDefinitionFile, Reads8000LinesAndRefusesMore) {
  for (int lines : {8000, 8001}) {
    SetupFixture setup;
    std::string text;
    for (int i = 0; i < lines; ++i) text += "line\r\n";
    setup.WriteDefinition(text);
    auto exit = setup.Ends([&] { ReadDefinitionFile(setup.run); });
    if (lines == 8000) {
      EXPECT_FALSE(exit);
      EXPECT_EQ(setup.run.definition.LineCount, 8000);
    } else {
      EXPECT_EQ(exit, 0u);
      EXPECT_NE(setup.Transcript().find(kUnreadable), std::string::npos) << setup.Transcript();
    }
  }
}

TEST(ReadDefinitionFile, AMissingOrEmptyFileEndsTheRunWithTheNotice) {
  for (bool present : {false, true}) {
    SetupFixture setup;
    if (present) setup.WriteDefinition("");
    auto exit = setup.Ends([&] { ReadDefinitionFile(setup.run); });
    EXPECT_EQ(exit, 0u);
    EXPECT_NE(setup.Transcript().find(kUnreadable), std::string::npos) << setup.Transcript();
  }
}

TEST(IndexSections, TheLastMarkerWinsAndMarkersMatchAnywhere) {
  SetupFixture setup;
  setup.WriteDefinition(DefinitionText({
      "<PROGRAMINFO>",           // 1
      "NAME:x",                  // 2
      "</PROGRAMINFO>",          // 3
      "<INSTALL>",               // 4
      "<UNINSTALLFILES>",        // 5: not the <INSTALL> marker
      "  <install>  ",           // 6: the second <INSTALL> wins
      "a<TO>b",                  // 7
      "</INSTALL>",              // 8
      "MSGONSTARTUP:see <LINKS>", // 9: a value holding a marker moves the bound
  }));
  ReadDefinitionFile(setup.run);
  IndexSections(setup.run);
  const DefinitionFile& file = setup.run.definition;
  EXPECT_EQ(file.Bound(Section::Install).begin, 6);
  EXPECT_EQ(file.Bound(Section::Install).end, 8);
  EXPECT_EQ(file.Bound(Section::UninstallFiles).begin, 5);
  EXPECT_EQ(file.Bound(Section::Links).begin, 9);
  EXPECT_EQ(file.Bound(Section::MsgOnStartup).begin, 9);
  EXPECT_EQ(file.Bound(Section::PublisherInfo).begin, 0);
  LineRange install = SectionLines(file, Section::Install);
  EXPECT_EQ(install.first, 7);
  EXPECT_EQ(install.last, 7);
  EXPECT_TRUE(SectionLines(file, Section::MsgOnStartup).empty());  // no end marker
}

TEST(IndexSections, AFileWithoutItsRequiredSectionsEndsTheRun) {
  for (const char* text : {"<PROGRAMINFO>\r\nNAME:x\r\n</PROGRAMINFO>\r\n",
                           "<INSTALL>\r\na<TO>b\r\n</INSTALL>\r\n",
                           "<PROGRAMINFO>\r\n<INSTALL>\r\n</INSTALL>\r\n"}) {
    SetupFixture setup;
    setup.WriteDefinition(text);
    ReadDefinitionFile(setup.run);
    EXPECT_EQ(setup.Ends([&] { IndexSections(setup.run); }), 0u);
    EXPECT_NE(setup.Transcript().find(kMissingSections), std::string::npos) << setup.Transcript();
  }
}

}  // namespace
}  // namespace zeb
