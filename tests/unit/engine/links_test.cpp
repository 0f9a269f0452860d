// The links phase: where each location keyword puts its link in both scopes
// on the Windows versions, what a link file holds, the boxes that leave links
// out, the failures and their one notice, and the scope rules.
#include "engine/links.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/shell.h"
#include "registry_fixture.h"

namespace zeb {
namespace {

using sim::Bitness;
using sim::WindowsVersion;
using ::testing::Contains;
using ::testing::Not;
using testing::RegistryFixture;
using testing::SectionText;

constexpr const char* kApp = "C:\\Program Files\\Test App\\app.exe";
constexpr const char* kNotCreatedNotice =
    "Setup error: One or more of the links could not be created.";

class LinkRun : public RegistryFixture {
 public:
  using RegistryFixture::RegistryFixture;

  // Parses the links (the target app.exe is installed), then runs the phase.
  RunState& CreateFrom(std::initializer_list<std::string_view> links,
                       const std::function<void(RunState&)>& adjust = {}) {
    RunState& state = Prepare(SectionText("LINKS", links), adjust);
    computer.AddFile(kApp, "program");
    CreateLinks(run);
    return state;
  }

  bool Listed(const std::string& path) const {
    const auto& files = run.state.settings.uninstall.UninstallFilesList;
    return std::find(files.begin(), files.end(), path) != files.end();
  }

  bool LogHas(const std::string& entry) {
    const std::vector<std::string> entries = LogEntries();
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  }
};

// The eight location keywords' folders on one Windows version; the Programs
// folders get the program's own group.
struct LocationCase {
  WindowsVersion version;
  Bitness bitness;
  std::array<std::string, 8> folders;  // in the order of kKeywords
};

constexpr std::array<const char*, 8> kKeywords = {"DESKTOPUSER",  "DESKTOPALL",   "STARTMENUUSER",
                                                  "STARTMENUALL", "PROGRAMSUSER", "PROGRAMSALL",
                                                  "STARTUPUSER",  "STARTUPALL"};

const LocationCase kLocationCases[] = {
    // Windows 98 has no all-users folders: those links go to the user's.
    {WindowsVersion::Windows98,
     Bitness::Bits32,
     {"C:\\WINDOWS\\Desktop", "C:\\WINDOWS\\Desktop", "C:\\WINDOWS\\Start Menu",
      "C:\\WINDOWS\\Start Menu", "C:\\WINDOWS\\Start Menu\\Programs\\Test App 1.0",
      "C:\\WINDOWS\\Start Menu\\Programs\\Test App 1.0",
      "C:\\WINDOWS\\Start Menu\\Programs\\StartUp", "C:\\WINDOWS\\Start Menu\\Programs\\StartUp"}},
    {WindowsVersion::WindowsXP,
     Bitness::Bits32,
     {"C:\\Documents and Settings\\User\\Desktop", "C:\\Documents and Settings\\All Users\\Desktop",
      "C:\\Documents and Settings\\User\\Start Menu",
      "C:\\Documents and Settings\\All Users\\Start Menu",
      "C:\\Documents and Settings\\User\\Start Menu\\Programs\\Test App 1.0",
      "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Test App 1.0",
      "C:\\Documents and Settings\\User\\Start Menu\\Programs\\Startup",
      "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup"}},
    {WindowsVersion::Windows7,
     Bitness::Bits64,
     {"C:\\Users\\User\\Desktop", "C:\\Users\\Public\\Desktop",
      "C:\\Users\\User\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu",
      "C:\\ProgramData\\Microsoft\\Windows\\Start Menu",
      "C:\\Users\\User\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Test App 1.0",
      "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Test App 1.0",
      "C:\\Users\\User\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup",
      "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Startup"}},
};

// Each keyword as written, then with the links switched to the current user
// and to all users: the link lands in the folder of the scope it ends in.
TEST(CreateLinks, EachLocationKeywordInBothScopesOnEachWindows) {
  for (const LocationCase& c : kLocationCases) {
    for (std::size_t k = 0; k < kKeywords.size(); ++k) {
      for (int scope : {0, 1, 2}) {
        LinkRun setup(sim::MakeProfile(c.version, c.bitness));
        setup.Prepare(
            SectionText("LINKS", {std::string(kApp) + "<LOCATION>" + kKeywords[k] + "<NAME>Link"}));
        setup.computer.AddFile(kApp, "program");
        std::size_t expected = k;
        if (scope == 1) {
          SwitchLinkScope(setup.run, LinkScopeSwitch::ToCurrentUser);
          expected = k & ~std::size_t{1};  // the USER keyword before its ALL twin
        } else if (scope == 2) {
          SwitchLinkScope(setup.run, LinkScopeSwitch::ToAllUsers);
          expected = k | 1;
        }
        CreateLinks(setup.run);
        const std::string link = c.folders[expected] + "\\Link.lnk";
        const std::string name =
            sim::VersionName(c.version) + " " + kKeywords[k] + " scope " + std::to_string(scope);
        EXPECT_TRUE(setup.computer.Exists(link)) << name << "\n" << setup.computer.DescribeFiles();
        EXPECT_TRUE(setup.Listed(link)) << name;
        EXPECT_FALSE(setup.Showed(kNotCreatedNotice)) << name;
      }
    }
  }
}

TEST(CreateLinks, AShortcutHoldsWhatItsLineSays) {
  LinkRun setup;
  setup.CreateFrom({std::string(kApp) +
                    "<LOCATION>DESKTOPALL\\Tools\\<NAME>My App<ARGUMENTS>/open doc.txt"
                    "<ICON>C:\\Program Files\\Test App\\app.ico,2<WINDOWSTATE>MAX"});
  const std::string path = "C:\\Documents and Settings\\All Users\\Desktop\\Tools\\My App.lnk";
  auto link = setup.computer.shell().ReadShellLink(path);
  ASSERT_TRUE(link) << setup.computer.DescribeFiles();
  EXPECT_EQ(link->target, kApp);
  EXPECT_EQ(link->arguments, "/open doc.txt");
  EXPECT_EQ(link->workingFolder, "C:\\Program Files\\Test App");
  EXPECT_EQ(link->iconPath, "C:\\Program Files\\Test App\\app.ico");
  EXPECT_EQ(link->iconIndex, 2);
  EXPECT_EQ(link->description, "My App");
  EXPECT_EQ(link->showCommand, platform::show_command::Maximized);
  // The sub-folder was made for the link and is recorded for removal.
  EXPECT_THAT(setup.run.state.journal.CreatedFolders,
              Contains("C:\\Documents and Settings\\All Users\\Desktop\\Tools"));
  const std::vector<std::string> expected = {
      "",
      " - Processing link: " + std::string(kApp) + "<TO>DESKTOPALL\\Tools\\",
      " - Preparing to create link",
      " - Link is for DesktopALL",
      " - Folder does not exist so creating it: "
      "C:\\Documents and Settings\\All Users\\Desktop\\Tools",
      " - Ready to create link",
      " - Link created successfully"};
  std::vector<std::string> entries = setup.LogEntries();
  auto at = std::search(entries.begin(), entries.end(), expected.begin(), expected.end());
  EXPECT_NE(at, entries.end()) << ::testing::PrintToString(entries);
}

TEST(CreateLinks, AWebAddressGetsAnInternetShortcut) {
  LinkRun setup;
  RunState& state = setup.CreateFrom(
      {"www.example.com<LOCATION>DESKTOPUSER<NAME>Site",
       "http://example.com/help<LOCATION>STARTMENUUSER<NAME>Help<ICON>C:\\h.ico,1"},
      [](RunState& s) { s.settings.miscellaneous.ForceShellUpdate = false; });
  EXPECT_EQ(setup.computer.FileContents("C:\\Documents and Settings\\User\\Desktop\\Site.url"),
            "[InternetShortcut]\r\nURL=www.example.com\r\n");
  EXPECT_EQ(setup.computer.FileContents("C:\\Documents and Settings\\User\\Start Menu\\Help.url"),
            "[InternetShortcut]\r\nURL=http://example.com/help\r\nIconIndex=1\r\n"
            "IconFile=C:\\h.ico\r\n");
  EXPECT_TRUE(state.settings.miscellaneous.ForceShellUpdate);
}

// A cleared box that is shown leaves its links out, silently; a hidden box
// leaves them in whatever its tick.
TEST(CreateLinks, TheBoxesLeaveOutTheirLinks) {
  struct Case {
    const char* location;
    bool InstallActionState::*box;
    bool InterfaceSettings::*visible;
    bool created;
  };
  using I = InstallActionState;
  using G = InterfaceSettings;
  const Case cases[] = {
      {"PROGRAMSALL", &I::ProgramsLinkTicked, &G::ProgramsCheckVisible, false},
      {"PROGRAMSUSER\\Sub", &I::ProgramsLinkTicked, &G::ProgramsCheckVisible, false},
      {"STARTMENUALL", &I::StartMenuLinkTicked, &G::StartMenuCheckVisible, false},
      {"DESKTOPUSER", &I::DesktopLinkTicked, &G::DesktopCheckVisible, false},
      {"STARTUPALL", &I::DesktopLinkTicked, &G::DesktopCheckVisible, true},
      // A folder path: "Start Menu" with "Programs" is the Programs box's.
      {"C:\\Documents and Settings\\User\\Start Menu\\Programs\\X", &I::ProgramsLinkTicked,
       &G::ProgramsCheckVisible, false},
      {"C:\\Documents and Settings\\User\\Start Menu\\Programs\\X", &I::StartMenuLinkTicked,
       &G::StartMenuCheckVisible, true},
      {"C:\\Documents and Settings\\User\\Start Menu", &I::StartMenuLinkTicked,
       &G::StartMenuCheckVisible, false},
      {"C:\\Documents and Settings\\User\\Desktop", &I::DesktopLinkTicked, &G::DesktopCheckVisible,
       false},
  };
  for (const Case& c : cases) {
    for (bool shown : {true, false}) {
      LinkRun setup;
      (setup.run.install.*c.box) = false;
      setup.CreateFrom({std::string(kApp) + "<LOCATION>" + c.location + "<NAME>Boxed"},
                       [&](RunState& state) { state.settings.gui.*c.visible = shown; });
      const bool created = !setup.run.state.settings.uninstall.UninstallFilesList.empty();
      EXPECT_EQ(created, c.created || !shown) << c.location << (shown ? " shown" : " hidden");
      EXPECT_EQ(setup.LogHas(" - Link not created because the user chose not to allow links to "
                             "this location"),
                !created)
          << c.location;
      EXPECT_FALSE(setup.Showed(kNotCreatedNotice)) << c.location;
    }
  }
}

// Every single failure is logged, the other links are still made, and one
// notice tells of them at the end. Only links the phase wrote are listed.
TEST(CreateLinks, FailedLinksAreReportedOnceAndNotListed) {
  struct Case {
    std::string line;
    std::string logged;
  };
  const std::string unsafe =
      " - ERROR: The link's name or sub-folder would leave its folder or is not a valid file name "
      "- link not created";
  const Case cases[] = {
      {"C:\\missing.exe<LOCATION>DESKTOPUSER<NAME>Missing",
       " - ERROR: Link path is not valid - link not created"},
      {std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>Existing",
       " - Link cannot be created because a link with the same name already exists"},
      {std::string(kApp) + "<LOCATION><FOLDERNOTFOUND>\\X<NAME>Nowhere",
       " - Link not created because the <&Hx> location couldn't be located on this computer"},
      {"<UNINSTALLPROGRAM><LOCATION>DESKTOPUSER<NAME>Uninstall",
       " - Uninstall support is not enabled so we can't create this link"},
      // Names that would leave the folder or that Windows refuses.
      {std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>..\\..\\Escaped", unsafe},
      {std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>sub/name", unsafe},
      {std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>..", unsafe},
      {std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>What?", unsafe},
      {std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>C:x", unsafe},
      {std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>", unsafe},
      {std::string(kApp) + "<LOCATION>DESKTOPUSER\\..\\..<NAME>Climber", unsafe},
      {std::string(kApp) + "<LOCATION> <NAME>Rootless",
       " - ERROR: The link has no folder - link not created"},
  };
  const std::string desktop = "C:\\Documents and Settings\\User\\Desktop";
  for (const Case& c : cases) {
    LinkRun setup;
    setup.computer.AddFile(desktop + "\\Existing.lnk", "the user's own link");
    RunState& state =
        setup.CreateFrom({c.line, std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>Good"},
                         [](RunState& s) { s.UninstallerFileName.clear(); });
    EXPECT_TRUE(setup.LogHas(c.logged)) << c.line << "\n"
                                        << ::testing::PrintToString(setup.LogEntries());
    EXPECT_TRUE(
        setup.LogHas(" - An error occurred trying to set one or more links so show "
                     "message to user and then continue"))
        << c.line;
    EXPECT_TRUE(setup.Showed(kNotCreatedNotice)) << c.line;
    EXPECT_EQ(state.settings.uninstall.UninstallFilesList,
              std::vector<std::string>{desktop + "\\Good.lnk"})
        << c.line;
    EXPECT_EQ(setup.computer.FileContents(desktop + "\\Existing.lnk"), "the user's own link");
    EXPECT_FALSE(setup.computer.Exists("C:\\Documents and Settings\\Escaped.lnk"));
    EXPECT_FALSE(setup.computer.Exists("C:\\Climber.lnk"));
    EXPECT_FALSE(setup.computer.Exists("C:\\Rootless.lnk"));
  }
}

TEST(CreateLinks, AVerySilentRunReportsFailedLinksOnlyForAPatch) {
  for (const char* type : {kApplication, kPatch}) {
    LinkRun setup;
    setup.CreateFrom({"C:\\missing.exe<LOCATION>DESKTOPUSER<NAME>Missing"}, [&](RunState& state) {
      state.SilentLevel = 2;
      state.InstallType = type;
      state.settings.program.DeclaredInstallType = type;
    });
    EXPECT_EQ(setup.Showed(kNotCreatedNotice), std::string(type) == kPatch) << type;
  }
}

// A run-time error (here an icon number that is not a number) stops the
// remaining links; the installation goes on after the notice.
TEST(CreateLinks, ARunTimeErrorSuspendsTheRemainingLinks) {
  LinkRun setup;
  setup.CreateFrom({std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>First",
                    std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>Bad<ICON>C:\\a.ico,two",
                    std::string(kApp) + "<LOCATION>DESKTOPUSER<NAME>Third"});
  const std::vector<std::string> block = {
      "**MAJOR LINK ERROR ENCOUNTERED!**", "ERROR NUMBER: 13", "ERROR DESCRIPTION: Type mismatch",
      "", " - Link processing suspended - Installation will now continue."};
  std::vector<std::string> entries = setup.LogEntries();
  EXPECT_NE(std::search(entries.begin(), entries.end(), block.begin(), block.end()), entries.end())
      << ::testing::PrintToString(entries);
  EXPECT_TRUE(setup.Showed(
      "Setup error: There was a problem in setting one or more of the links.  Installation will "
      "now continue."));
  EXPECT_FALSE(setup.Showed(kNotCreatedNotice));
  const std::string desktop = "C:\\Documents and Settings\\User\\Desktop\\";
  EXPECT_TRUE(setup.computer.Exists(desktop + "First.lnk"));
  EXPECT_FALSE(setup.computer.Exists(desktop + "Bad.lnk"));
  EXPECT_FALSE(setup.computer.Exists(desktop + "Third.lnk"));
}

TEST(CreateLinks, TheUninstallLinkStartsTheUninstaller) {
  LinkRun setup;
  RunState& state = setup.CreateFrom(
      {"<UNINSTALLPROGRAM><LOCATION>PROGRAMSALL<NAME>Uninstall<ICON><UNINSTALLPROGRAM>"},
      [&](RunState& s) {
        s.UninstallerTarget = "C:\\Program Files\\Test App\\Uninstall-Test App.exe";
        s.UninstallDefinitionPath = "C:\\Program Files\\Test App\\ZEBun.dat";
        setup.computer.AddFile(s.UninstallerTarget, "uninstaller");
      });
  auto link = setup.computer.shell().ReadShellLink(
      "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Test App 1.0\\Uninstall.lnk");
  ASSERT_TRUE(link) << setup.computer.DescribeFiles();
  EXPECT_EQ(link->target, state.UninstallerTarget);
  EXPECT_EQ(link->arguments, state.UninstallDefinitionPath);
  EXPECT_EQ(link->iconPath, state.UninstallerTarget);
  EXPECT_TRUE(setup.LogHas(" - Link item points to the Uninstall program"));
}

TEST(SwitchLinkScope, RewritesKeywordsAndFolders) {
  struct Case {
    const char* location;
    LinkScopeSwitch mode;
    const char* expected;
  };
  const Case cases[] = {
      {"DESKTOPALL\\Sub", LinkScopeSwitch::ToCurrentUser, "DESKTOPUSER\\Sub"},
      {"DesktopAll\\", LinkScopeSwitch::ToCurrentUser, "DESKTOPUSER"},
      {"  ProgramsAll\\Tools", LinkScopeSwitch::ToCurrentUser, "PROGRAMSUSER\\Tools"},
      {"STARTUPUSER", LinkScopeSwitch::ToAllUsers, "STARTUPALL"},
      {"STARTUPUSER", LinkScopeSwitch::ToCurrentUser, "STARTUPUSER"},
      {"C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\X",
       LinkScopeSwitch::ToCurrentUser, "C:\\Documents and Settings\\User\\Start Menu\\Programs\\X"},
      {"C:\\Documents and Settings\\User\\Favorites\\Links", LinkScopeSwitch::ToAllUsers,
       "C:\\Documents and Settings\\All Users\\Favorites\\Links"},
      {"D:\\Elsewhere", LinkScopeSwitch::ToCurrentUser, "D:\\Elsewhere"},
  };
  for (const Case& c : cases) {
    RegistryFixture setup;
    setup.Prepare(SectionText("LINKS", {std::string("a.exe<LOCATION>") + c.location + "<NAME>N"}));
    SwitchLinkScope(setup.run, c.mode);
    EXPECT_EQ(setup.run.state.settings.links.Links.at(0).Location, c.expected) << c.location;
  }
}

TEST(EvaluateLinkScope, OffersTheScopeTheLinksUseOrEndsTheRun) {
  struct Case {
    std::vector<std::string> locations;
    bool offered;
    std::string scope;  // "ended" when the run ends
  };
  const Case cases[] = {
      {{"DESKTOPALL", "PROGRAMSALL"}, true, "ALL"},
      {{"STARTMENUUSER"}, true, "USER"},
      {{"DESKTOPALL", "PROGRAMSUSER"}, true, "ended"},
      {{"DESKTOPALL", "PROGRAMSUSER"}, false, "USER"},
      {{"C:\\Links"}, true, "ended"},
      {{"C:\\Links"}, false, ""},
  };
  for (const Case& c : cases) {
    std::string lines;
    for (const std::string& location : c.locations)
      lines += "a.exe<LOCATION>" + location + "<NAME>N\r\n";
    RegistryFixture setup;
    setup.Prepare("<LINKS>\r\n" + lines + "</LINKS>\r\n",
                  [&](RunState& state) { state.settings.gui.ShowLinkChangeOption = c.offered; });
    const bool ended = setup.Ends([&] { EvaluateLinkScope(setup.run); }).has_value();
    EXPECT_EQ(ended, c.scope == "ended") << c.locations.at(0) << " " << c.offered;
    if (!ended) {
      EXPECT_EQ(setup.run.state.LinkScope, c.scope) << c.locations.at(0);
    }
  }
}

TEST(AddPatchUninstallLink, GoesToTheGroupOfThePatchedProgram) {
  struct Case {
    bool allUsersGroup;
    bool userGroup;
    bool noLink;
    const char* location;  // nullptr: no link
  };
  const Case cases[] = {
      {true, false, false, "ProgramsALL"}, {false, true, false, "ProgramsUser"},
      {true, true, false, "ProgramsUser"}, {false, false, false, nullptr},
      {true, false, true, nullptr},
  };
  for (const Case& c : cases) {
    RegistryFixture setup;
    setup.Prepare("", [&](RunState& state) {
      state.FoundVersionName = "Old App 1.0";
      state.settings.program.PatchNoUninstallLink = c.noLink;
    });
    const std::string group = "\\Start Menu\\Programs\\Old App 1.0";
    if (c.allUsersGroup) setup.computer.AddFolder("C:\\Documents and Settings\\All Users" + group);
    if (c.userGroup) setup.computer.AddFolder("C:\\Documents and Settings\\User" + group);
    AddPatchUninstallLink(setup.run);
    const auto& links = setup.run.state.settings.links.Links;
    ASSERT_EQ(links.size(), c.location ? 1u : 0u);
    if (!c.location) continue;
    EXPECT_EQ(links[0].Location, c.location);
    EXPECT_EQ(links[0].Target, "<UNINSTALLPROGRAM>");
    EXPECT_EQ(links[0].Name, "Uninstall Update - Test App 1.0");
  }
}

}  // namespace
}  // namespace zeb
