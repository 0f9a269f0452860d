// <MISCELLANEOUS>, its file associations, <DISCLAIMER> and <PUBLISHERINFO>.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "definition/publisher_info.h"
#include "settings_fixture.h"

namespace zeb {
namespace {

using testing::kGenericParserNotice;
using testing::MinimalDefinition;
using testing::SectionText;
using testing::SettingsFixture;

std::string Miscellaneous(std::initializer_list<std::string_view> lines) {
  return MinimalDefinition() + SectionText("MISCELLANEOUS", lines);
}

TEST(MiscellaneousSettings, TheEarlyPassReadsOnlyTheAudioKeys) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Miscellaneous({"AUDIOPLAY:1", "AUDIOLOOP:1", "KEEPLOGFILE:1",
                                               "OPENPROGRAM:app.exe", "INSTALLIU:0"}),
                                false);
  EXPECT_TRUE(state.settings.miscellaneous.AudioPlay);
  EXPECT_TRUE(state.settings.miscellaneous.AudioLoop);
  EXPECT_FALSE(state.settings.miscellaneous.KeepLogFile);
  EXPECT_EQ(state.settings.miscellaneous.OpenProgramCommand, "");
  EXPECT_TRUE(state.settings.miscellaneous.InstallUpdater);

  state.settings.miscellaneous.AudioPlay = state.settings.miscellaneous.AudioLoop =
      false;  // as if the audio had been given up
  ParseSettings(setup.run, true);
  EXPECT_FALSE(state.settings.miscellaneous.AudioPlay);
  EXPECT_FALSE(state.settings.miscellaneous.AudioLoop);
  EXPECT_TRUE(state.settings.miscellaneous.KeepLogFile);
  EXPECT_EQ(state.settings.miscellaneous.OpenProgramCommand, "app.exe");
  EXPECT_FALSE(state.settings.miscellaneous.InstallUpdater);
}

TEST(MiscellaneousSettings, OpenProgramAndReadmeTakeAnUncheckedMarker) {
  struct Case {
    const char* line;
    std::string program;
    bool programChecked;
    std::string readme;
    bool readmeChecked;
  };
  const Case cases[] = {
      {"OPENPROGRAM: C:\\App\\app.exe ", "C:\\App\\app.exe", true, "", true},
      {"OPENPROGRAM:C:\\App\\app.exe <UNCHECKED>", "C:\\App\\app.exe", false, "", true},
      {"OPENREADME:readme.txt<unchecked>", "", true, "readme.txt", false},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(Miscellaneous({c.line}));
    EXPECT_EQ(state.settings.miscellaneous.OpenProgramCommand, c.program) << c.line;
    EXPECT_EQ(state.settings.miscellaneous.OpenProgramChecked, c.programChecked) << c.line;
    EXPECT_EQ(state.settings.miscellaneous.OpenReadmeFile, c.readme) << c.line;
    EXPECT_EQ(state.settings.miscellaneous.OpenReadmeChecked, c.readmeChecked) << c.line;
  }
}

TEST(MiscellaneousSettings, EachFullPassStartsWithoutProgramAndReadme) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Miscellaneous({}));
  state.settings.miscellaneous.OpenProgramCommand = "left over";
  state.settings.miscellaneous.OpenReadmeFile = "left over";
  state.settings.miscellaneous.InstallUpdater = false;
  ParseSettings(setup.run, true);
  EXPECT_EQ(state.settings.miscellaneous.OpenProgramCommand, "");
  EXPECT_EQ(state.settings.miscellaneous.OpenReadmeFile, "");
  EXPECT_TRUE(state.settings.miscellaneous.InstallUpdater);
}

TEST(MiscellaneousSettings, OpenUrlOnInstallKeepsTheAddressWithoutADraw) {
  struct Case {
    const char* line;
    std::string address;
    std::int16_t odds;
  };
  const Case cases[] = {
      {"OPENURLINSTALL: http://www.example.org/thanks", " http://www.example.org/thanks", 0},
      {"OPENURLINSTALL:http://a.example.org/<RANDOM>1", "http://a.example.org/", 1},
      {"OPENURLINSTALL:http://a.example.org/<random>0", "http://a.example.org/", 0},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(Miscellaneous({c.line}));
    EXPECT_EQ(state.settings.miscellaneous.OpenUrlOnInstall, c.address) << c.line;
    EXPECT_EQ(state.settings.miscellaneous.OpenUrlOnInstallOdds, c.odds) << c.line;
  }
}

TEST(MiscellaneousSettings, ADrawSeededFromTheClockKeepsTheAddressOnlySometimes) {
  int kept = 0;
  int emptied = 0;
  for (std::uint64_t start = 1; start <= 40; ++start) {
    sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
    profile.startTickCount = start * 7919;
    SettingsFixture setup(profile);
    RunState& state = setup.Parse(Miscellaneous({"OPENURLINSTALL:http://a.example.org/<RANDOM>2"}));
    EXPECT_EQ(state.settings.miscellaneous.OpenUrlOnInstallOdds, 2);
    if (state.settings.miscellaneous.OpenUrlOnInstall == "http://a.example.org/") ++kept;
    if (state.settings.miscellaneous.OpenUrlOnInstall.empty()) ++emptied;
  }
  EXPECT_EQ(kept + emptied, 40);
  EXPECT_GT(kept, 0);
  EXPECT_GT(emptied, 0);
}

TEST(MiscellaneousSettings, ValuesAreStored) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Miscellaneous({
      "OPENURLUNINSTALL:http://www.example.org/bye",
      "SETINSTALLEDPATCH:P1,P2",
      "SETINSTALLEDPATCHIFEXIST:P0",
      "KEEPLOGFILE:1",
      "SHOWSUCCESSFUL:0",
      "AUTOKEEPEXTRAFILES: 1 ",
      "REBOOT:1",
      "FORCESHELLUPDATE:0",
      "ARPICON:<PROGRAMFOLDER>\\app.ico",
      "UNINSTALLSHELLREFRESH:2",
      "NOVIRTUALSTOREPROCESS:1",
      "NOSYSTEMRESTORE:1",
  }));
  EXPECT_EQ(state.settings.miscellaneous.OpenUrlOnUninstall, "http://www.example.org/bye");
  EXPECT_EQ(state.settings.miscellaneous.SetInstalledPatch, "P1,P2");
  EXPECT_EQ(state.settings.miscellaneous.SetInstalledPatchIfExist, "P0");
  EXPECT_TRUE(state.settings.miscellaneous.KeepLogFile);
  EXPECT_FALSE(state.settings.miscellaneous.ShowSuccessful);
  EXPECT_EQ(state.settings.miscellaneous.AutoKeepExtraFiles, 1);
  EXPECT_EQ(state.settings.miscellaneous.RebootSetting, 1);
  EXPECT_FALSE(state.settings.miscellaneous.ForceShellUpdate);
  EXPECT_EQ(state.settings.miscellaneous.ArpIcon, "<PROGRAMFOLDER>\\app.ico");
  EXPECT_EQ(state.settings.miscellaneous.UninstallShellRefresh, 2);
  EXPECT_TRUE(state.settings.miscellaneous.NoVirtualStoreProcess);
  EXPECT_TRUE(state.settings.miscellaneous.NoSystemRestore);
  EXPECT_TRUE(state.settings.miscellaneous.InstallUpdater);
}

TEST(MiscellaneousSettings, BadValuesEndTheRunWithTheGenericNotice) {
  for (const char* line : {"AUTOKEEPEXTRAFILES:yes", "AUTOKEEPEXTRAFILES:1 file",
                           "AUTOKEEPEXTRAFILES:", "REBOOT:99999",
                           "OPENURLINSTALL:http://a.example.org/<RANDOM>40000"}) {
    SettingsFixture setup;
    EXPECT_EQ(setup.ParseEnds(Miscellaneous({line})), 0u) << line;
    EXPECT_TRUE(setup.Showed(kGenericParserNotice)) << setup.Transcript();
  }
}

TEST(FileAssociations, LinesWithWithBecomeEntries) {
  SettingsFixture setup;
  RunState& state = setup.Parse(Miscellaneous({
      "FILETYPEASSOCIATE: txt <WITH> <PROGRAMFOLDER>\\edit.exe ",
      "FILETYPEASSOCIATE:.doc<with>word.exe<icon> doc.ico",
      "FILETYPEASSOCIATE:.xyz without a program",
      "<WITH>before FILETYPEASSOCIATE:.abc",
  }));
  const std::vector<FileAssociation> expected = {
      {".txt", "<PROGRAMFOLDER>\\edit.exe", "<PROGRAMFOLDER>\\edit.exe"},
      {".doc", "word.exe", "doc.ico"},
  };
  EXPECT_EQ(state.settings.miscellaneous.FileAssociations, expected);
  EXPECT_EQ(state.settings.miscellaneous.FileAssociationCount, 2);
}

TEST(FileAssociations, FiftyFitAndOneMoreEndsTheRun) {
  for (int count : {50, 51}) {
    std::string lines;
    for (int n = 1; n <= count; ++n) {
      lines += "FILETYPEASSOCIATE:x" + std::to_string(n) + "<WITH>app.exe\r\n";
    }
    SettingsFixture setup;
    auto ended = setup.ParseEnds(MinimalDefinition() + "<MISCELLANEOUS>\r\n" + lines +
                                 "</MISCELLANEOUS>\r\n");
    if (count == 50) {
      EXPECT_FALSE(ended);
      EXPECT_EQ(setup.run.state.settings.miscellaneous.FileAssociationCount, 50);
    } else {
      EXPECT_EQ(ended, 0u);
      EXPECT_TRUE(setup.Showed(kGenericParserNotice)) << setup.Transcript();
    }
  }
}

TEST(DisclaimerSettings, FilesPerLanguageTypeAndText) {
  SettingsFixture setup;
  RunState& state = setup.Parse(MinimalDefinition() + SectionText("DISCLAIMER", {
                                                          "FRENCH<USE>disc_fr.txt",
                                                          "default<USE>disc.txt",
                                                          "  Russian<USE> disc ru.txt",
                                                          "GERMAN <USE>ignored.txt",
                                                          "KLINGON<USE>ignored.txt",
                                                          "DISCLAIMERTYPE:2",
                                                          "  First line  ",
                                                          "",
                                                          "Last line",
                                                      }));
  EXPECT_EQ(state.settings.disclaimer.DisclaimerFiles[2], "disc_fr.txt");
  EXPECT_EQ(state.settings.disclaimer.DisclaimerFiles[kDefaultDisclaimerSlot], "disc.txt");
  EXPECT_EQ(state.settings.disclaimer.DisclaimerFiles[12], " disc ru.txt");
  EXPECT_EQ(state.settings.disclaimer.DisclaimerFiles[4], "");
  EXPECT_EQ(state.settings.disclaimer.DisclaimerType, 2);
  EXPECT_EQ(state.settings.disclaimer.DisclaimerText, "First line\r\n\r\nLast line\r\n");
}

TEST(DisclaimerSettings, WithoutTheSectionTheFullPassLeavesNoText) {
  SettingsFixture setup;
  RunState& state = setup.Parse(MinimalDefinition(), false);
  EXPECT_EQ(state.settings.disclaimer.DisclaimerType, 0);
  state.settings.disclaimer.DisclaimerText = "left over";
  ParseSettings(setup.run, true);
  EXPECT_EQ(state.settings.disclaimer.DisclaimerType, -1);
  EXPECT_EQ(state.settings.disclaimer.DisclaimerText, "");
}

// The section parsers return the value they were given as the section's
// lines change it: without the section the disclaimer's text and type start
// over, while a language's file and the publisher's details stay.
TEST(SectionValues, TheParsersReturnTheValueTheLinesMake) {
  DisclaimerSettings earlierDisclaimer;
  earlierDisclaimer.DisclaimerText = "Old\r\n";
  earlierDisclaimer.DisclaimerType = 3;
  earlierDisclaimer.DisclaimerFiles[2] = "old_fr.txt";
  const PublisherSettings earlierPublisher{"Co Ltd", "http://co.test/", "www.co.test/help"};
  struct Case {
    const char* name;
    std::string definition;
    std::string text;
    std::int16_t type;
    std::string defaultFile;
    PublisherSettings publisher;
  };
  const Case cases[] = {
      {"no sections", MinimalDefinition(), "", -1, "", earlierPublisher},
      {"both sections",
       MinimalDefinition() +
           SectionText("DISCLAIMER", {"DEFAULT<USE>disc.txt", "DISCLAIMERTYPE:1", "Terms"}) +
           SectionText("PUBLISHERINFO", {"PUBLISHER:My Company", "SUPPORTURL:www.zeb.test"}),
       "Terms\r\n", 1, "disc.txt", {"", "http://co.test/", "www.zeb.test"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFixture setup;
    setup.Parse(c.definition, false);
    DisclaimerSettings disclaimer = ParseDisclaimer(setup.run.definition, earlierDisclaimer);
    EXPECT_EQ(disclaimer.DisclaimerText, c.text);
    EXPECT_EQ(disclaimer.DisclaimerType, c.type);
    EXPECT_EQ(disclaimer.DisclaimerFiles[kDefaultDisclaimerSlot], c.defaultFile);
    EXPECT_EQ(disclaimer.DisclaimerFiles[2], "old_fr.txt");
    PublisherSettings publisher = ParsePublisherInfo(setup.run.definition, earlierPublisher);
    EXPECT_EQ(publisher.Publisher, c.publisher.Publisher);
    EXPECT_EQ(publisher.PublisherUrl, c.publisher.PublisherUrl);
    EXPECT_EQ(publisher.SupportUrl, c.publisher.SupportUrl);
  }
}

TEST(PublisherInfo, TemplatePlaceholdersCountAsEmpty) {
  struct Case {
    std::string line;
    std::string publisher, publisherUrl, supportUrl;
  };
  const std::string publisherPlaceholder(kTemplateWebAddresses[0]);
  const std::string supportPlaceholder(kTemplateWebAddresses[1]);
  const Case cases[] = {
      {"PUBLISHER:Somebody", "", "", ""},
      {"PUBLISHER:my company", "", "", ""},
      {"PUBLISHER:Somebody Else Ltd", "Somebody Else Ltd", "", ""},
      {"PUBLISHERURL:" + publisherPlaceholder, "", "", ""},
      {"SUPPORTURL: see " + supportPlaceholder + "/help", "", "", ""},
      {"PUBLISHERURL:HTTP://WWW.EXAMPLE.COM/SUPPORT", "", "", ""},
      {"PUBLISHERURL:http://www.zeb.example.net/", "", "http://www.zeb.example.net/", ""},
      {"SUPPORTURL:http://help.zeb.example.net/", "", "", "http://help.zeb.example.net/"},
  };
  for (const Case& c : cases) {
    SettingsFixture setup;
    RunState& state = setup.Parse(MinimalDefinition() + SectionText("PUBLISHERINFO", {c.line}));
    EXPECT_EQ(state.settings.publisher.Publisher, c.publisher) << c.line;
    EXPECT_EQ(state.settings.publisher.PublisherUrl, c.publisherUrl) << c.line;
    EXPECT_EQ(state.settings.publisher.SupportUrl, c.supportUrl) << c.line;
  }
}

}  // namespace
}  // namespace zeb
