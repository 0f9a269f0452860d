// Whole setup runs through the classic window on the simulated computer,
// driven by a scripted user: what was installed, what the user saw, and
// what a very silent run leaves in the error-return file.
#include "ui/classic_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "resources/sim_pictures.h"
#include "setup_fixture.h"
#include "startup/start_up.h"
#include "ui/setup_windows.h"

namespace zeb {
namespace {

using platform::RegistryRoot;
using testing::DefinitionText;
using testing::MinimalDefinition;
using testing::SetupFixture;

constexpr const char* kDefaultFolder = "C:\\Program Files\\Test App 1.0";
constexpr const char* kArpKey = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\";
// An earlier version, registered as this setup program registers one.
constexpr const char* kOldFolder = "C:\\Program Files\\Old App";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A classic-interface package: "Test App" 1.0 installing app.exe, with
// extra <PROGRAMINFO> lines and extra sections.
std::string ClassicPackage(std::initializer_list<std::string_view> programInfo = {},
                           const std::string& sections = "") {
  return MinimalDefinition(programInfo, {"GUITYPE:CLASSIC"}) + sections;
}

class ClassicRun : public SetupFixture {
 public:
  explicit ClassicRun(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : SetupFixture(std::move(profile)) {
    computer.AddFile(SetupFolder() + "\\app.exe", "application");
    computer.SetResource(platform::resource_type::RawData, 5u, "MZ uninstaller");
  }

  // Runs Setup.exe on the package with the user's answers; the exit code.
  std::optional<std::uint32_t> Start(const std::string& definition,
                                     const std::vector<std::string>& answers = {}) {
    WriteDefinition(definition);
    for (const std::string& answer : answers) forms.Answer(answer);
    return Ends([&] { StartSetup(run); });
  }

  bool Installed(const std::string& folder) const { return computer.Exists(folder + "\\app.exe"); }

  std::string ReturnError() const {
    return computer.FileContents(run.state.facts.TempFolder + "\\zebreturnerror.dat")
        .value_or("<none>");
  }

  // The earlier version "Old App" in its folder, with its Add/Remove
  // Programs entry.
  void InstallOldVersion(RegistryRoot root = RegistryRoot::LocalMachine) {
    const std::string folder = kOldFolder;
    computer.AddFile(folder + "\\ZEBUninstaller.exe", "MZ");
    computer.AddFile(folder + "\\ZEBun.dat", "uninstall");
    computer.SetRegistryValue(root, std::string(kArpKey) + "Old App", "UninstallString",
                              platform::RegistryValue::String(folder + "\\ZEBUninstaller.exe " +
                                                              folder + "\\ZEBun.dat"));
  }
};

// --- interactive runs -------------------------------------------------------

TEST(ClassicWindow, InstallsWhereTheUserSays) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    const char* installedIn;  // nullptr: nothing installed
    std::vector<std::string> createdFolders;
  };
  const Case cases[] = {
      {"the default folder", {"Install: press Command1"}, kDefaultFolder, {}},
      {"a new folder, created",
       {R"(Install: type Text1 "C:\\Apps\\Tools"; press Command1)", "CreateDir: press cmdYes"},
       "C:\\Apps\\Tools",
       {"C:\\Apps\\Tools", "C:\\Apps"}},
      {"a new folder, not created",
       {R"(Install: type Text1 "C:\\Apps\\Tools"; press Command1)", "CreateDir: press cmdNo",
        "Install: press Command2"},
       nullptr,
       {}},
      {"the base folder itself",
       {R"(Install: type Text1 "C:\\Program Files"; press Command1)"}, kDefaultFolder, {}},
      {"an existing folder", {R"(Install: type Text1 "C:\\WINDOWS\\"; press Command1)"},
       "C:\\WINDOWS", {}},
  };
  for (const Case& c : cases) {
    ClassicRun setup;
    EXPECT_EQ(setup.Start(ClassicPackage(), c.answers), 0u) << c.name;
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << c.name << "\n" << setup.Transcript();
    if (c.installedIn) {
      EXPECT_TRUE(setup.Installed(c.installedIn)) << c.name << "\n" << setup.Transcript();
      EXPECT_EQ(setup.run.destination.ProgramPath, c.installedIn) << c.name;
      EXPECT_TRUE(Contains(setup.Transcript(), "has been successfully installed")) << c.name;
      EXPECT_TRUE(setup.computer.RegistryKeyExists(RegistryRoot::LocalMachine,
                                                   std::string(kArpKey) + "Test App 1.0"))
          << c.name;
    } else {
      EXPECT_FALSE(setup.computer.Exists("C:\\Apps")) << c.name;
      EXPECT_FALSE(setup.Installed(kDefaultFolder)) << c.name;
    }
    EXPECT_EQ(setup.run.state.journal.CreatedProgramFolders, c.createdFolders) << c.name;
  }
}

// SHOWANIMATION:1 plays the program's own animation in the installing
// window, which otherwise closes up below its message; the animation's
// picture goes with the run.
TEST(ClassicWindow, TheInstallingWindowPlaysTheProgramsAnimationWhenAsked) {
  for (bool asked : {true, false}) {
    SCOPED_TRACE(asked);
    ClassicRun setup;
    resources::LoadInstallationAnimation(setup.computer);
    const std::string definition =
        asked ? MinimalDefinition({}, {"GUITYPE:CLASSIC", "SHOWANIMATION:1"}) : ClassicPackage();
    EXPECT_EQ(setup.Start(definition, {"Install: press Command1", "InstSuccess: press cmdOK"}), 0u);
    EXPECT_TRUE(setup.Installed(kDefaultFolder));
    EXPECT_EQ(Contains(setup.Transcript(),
                       "[InstallMSG] \"Installing Test App\"\n"
                       "  label lblMessage: Installing Test App.  Please wait...\n"
                       "  animation Gif89a2: playing 8 frames\n"),
              asked)
        << setup.Transcript();
    EXPECT_EQ(setup.run.install.NoAnimation, !asked);
    EXPECT_FALSE(setup.computer.Exists(setup.run.state.facts.TempFolder + "\\ZEBTEMP.GIF"));
  }
}

TEST(ClassicWindow, ShowsTheProgramAndTheDefaultFolder) {
  ClassicRun setup;
  setup.Start(ClassicPackage({"INITIALFOLDER:Test Tools"}), {"Install: press Command2"});
  const ClassicWindow& window = *WindowsOf(setup.run).classic;
  EXPECT_EQ(window.caption(), "Test App 1.0 Setup Program");
  EXPECT_EQ(window.lblProgramTitle.caption(), "Test App Setup");
  EXPECT_EQ(window.txtFolder.text(), "C:\\Program Files\\Test Tools");
  EXPECT_EQ(setup.run.destination.InitText1, "C:\\Program Files\\Test Tools");
  EXPECT_EQ(setup.run.destination.progpath, "C:\\Program Files");
  EXPECT_FALSE(setup.run.destination.dlpath);
  EXPECT_EQ(setup.run.destination.thelet, "C");
  EXPECT_EQ(window.folderList.path(), "C:\\Program Files");
  // The default links: Programs and Desktop, side by side.
  EXPECT_EQ(window.numtotalcheckboxes, 2);
  EXPECT_EQ(window.chkDesktop.left(), window.chkPrograms.left() + window.chkPrograms.width() + 100);
  EXPECT_FALSE(window.cmdRestoreDefaults.visible());
  // Cancel leaves nothing behind.
  EXPECT_FALSE(setup.computer.Exists("C:\\Program Files\\Test Tools"));
}

TEST(ClassicWindow, ZebVersionComesFromTheProgramsVersion) {
  struct Case {
    std::uint32_t major, minor;
    const char* comments;
    const char* comments2;
    const char* version;
  };
  const Case cases[] = {
      {7, 2, "ZEB SETUP V9.9", "", "7.2"},
      {0, 4, "Made with ZEB Setup v8.1b beta", "", "8.1b"},
      {0, 4, "no marker", "ZEB SETUP V8.2", "8.2"},
      {0, 4, "no marker", "", "0.4"},
  };
  for (const Case& c : cases) {
    ClassicRun setup;
    platform::VersionInfo info;
    info.hasFixedInfo = true;
    info.fileVersionMS = c.major << 16 | c.minor;
    info.translations = {0x040904B0};
    info.strings = {{"040904B0", "Comments", c.comments}, {"040904B0", "Comments2", c.comments2}};
    setup.computer.SetVersionInfo(setup.computer.profile().executablePath, info);
    setup.Start(ClassicPackage(), {"Install: press Command2"});
    EXPECT_EQ(setup.run.install.ZEBVersion, c.version) << c.comments << " / " << c.comments2;
  }
}

TEST(ClassicWindow, LaysOutTheLinkBoxesThatAreShown) {
  struct Case {
    const char* name;
    std::vector<std::string> gui;
    int shown;
    bool restoreTopRight;  // Restore Defaults moved to the top right
    int boxHeight;
    int desktopValue;
  };
  const Case cases[] = {
      {"Desktop alone", {"PROGRAMSCHECKVISIBLE:0"}, 1, false, 300, toolkit::kChecked},
      {"all three", {"STARTMENUCHECKVISIBLE:1", "DESKTOPCHECKVALUE:0"}, 3, true, 300, toolkit::kUnchecked},
      {"German captions need two lines", {"USELANGUAGE:GERMAN"}, 2, false, 492, toolkit::kChecked},
  };
  for (const Case& c : cases) {
    ClassicRun setup;
    std::string definition = "<PROGRAMINFO>\r\nNAME:Test App\r\nVERSION:1.0\r\n</PROGRAMINFO>\r\n"
                             "<GUI>\r\nGUITYPE:CLASSIC\r\n";
    for (const std::string& line : c.gui) definition += line + "\r\n";
    definition += "</GUI>\r\n<INSTALL>\r\napp.exe<TO><PROGRAMFOLDER>\\app.exe\r\n</INSTALL>\r\n";
    setup.Start(definition, {"Install: press Command2"});
    const ClassicWindow& window = *WindowsOf(setup.run).classic;
    EXPECT_EQ(window.numtotalcheckboxes, c.shown) << c.name;
    // The shown boxes sit side by side from the left, 100 apart.
    int left = 120;
    for (const toolkit::CheckBox* box : {&window.chkPrograms, &window.chkStartMenu, &window.chkDesktop}) {
      if (!box->visible()) continue;
      EXPECT_EQ(box->left(), left) << c.name << " " << box->name();
      EXPECT_EQ(box->height(), c.boxHeight) << c.name << " " << box->name();
      left += box->width() + 100;
    }
    EXPECT_EQ(window.cmdRestoreDefaults.top() == 0 && window.cmdRestoreDefaults.left() == 6940,
              c.restoreTopRight)
        << c.name;
    EXPECT_EQ(window.chkDesktop.value(), c.desktopValue) << c.name;
    // Setting the boxes up is not a change by the user.
    EXPECT_FALSE(window.cmdRestoreDefaults.visible()) << c.name;
  }
}

// The link boxes the user clears leave their links out; the scope box,
// offered with SHOWLINKCHANGEOPTION:, moves the links when the user clears it.
TEST(ClassicWindow, TheLinkAndScopeBoxesDecideTheLinks) {
  const std::string links =
      "<LINKS>\r\n<PROGRAMFOLDER>\\app.exe<LOCATION>PROGRAMSALL<NAME>App\r\n"
      "<PROGRAMFOLDER>\\app.exe<LOCATION>DESKTOPALL<NAME>App\r\n</LINKS>\r\n";
  const std::string all = "C:\\Documents and Settings\\All Users";
  const std::string user = "C:\\Documents and Settings\\User";
  struct Case {
    const char* name;
    bool offered;
    std::string answer;
    std::string programsLink, desktopLink;  // "" when there is none
  };
  const Case cases[] = {
      {"all boxes ticked", false, "Install: press Command1",
       all + "\\Start Menu\\Programs\\Test App 1.0\\App.lnk", all + "\\Desktop\\App.lnk"},
      {"desktop cleared", false, "Install: untick chkDesktop; press Command1",
       all + "\\Start Menu\\Programs\\Test App 1.0\\App.lnk", ""},
      {"scope kept", true, "Install: press Command1",
       all + "\\Start Menu\\Programs\\Test App 1.0\\App.lnk", all + "\\Desktop\\App.lnk"},
      {"scope cleared", true, "Install: untick chkAllUsers; untick chkPrograms; press Command1", "",
       user + "\\Desktop\\App.lnk"},
  };
  ClassicRun plain;
  plain.Start(ClassicPackage({}, links), {"Install: press Command2"});
  const int plainHeight = WindowsOf(plain.run).classic->height();
  for (const Case& c : cases) {
    ClassicRun setup;
    const std::string definition =
        MinimalDefinition({}, {"GUITYPE:CLASSIC", c.offered ? "SHOWLINKCHANGEOPTION:1" : ""}) +
        links;
    EXPECT_EQ(setup.Start(definition, {c.answer}), 0u) << c.name;
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << c.name << "\n" << setup.Transcript();
    const ClassicWindow& window = *WindowsOf(setup.run).classic;
    EXPECT_EQ(window.chkAllUsers.visible(), c.offered) << c.name;
    EXPECT_FALSE(window.chkCurrentUser.visible()) << c.name;
    EXPECT_EQ(window.height(), plainHeight + (c.offered ? 400 : 0)) << c.name;
    for (const std::string& link : {c.programsLink, c.desktopLink}) {
      if (!link.empty()) {
        EXPECT_TRUE(setup.computer.Exists(link)) << c.name << " " << link;
      }
    }
    EXPECT_EQ(setup.computer.Exists(all + "\\Desktop\\App.lnk"),
              c.desktopLink == all + "\\Desktop\\App.lnk")
        << c.name;
    EXPECT_EQ(setup.computer.Exists(all + "\\Start Menu\\Programs\\Test App 1.0"),
              !c.programsLink.empty())
        << c.name;
  }
}

TEST(ClassicWindow, ChangingTheFolderOffersRestoreDefaults) {
  ClassicRun setup;
  setup.Start(MinimalDefinition({}, {"GUITYPE:CLASSIC", "MSGONFOLDERCHANGE:Think twice."}),
              {R"(Install: type Text1 "D:\\Elsewhere")", "Install: press cmdRestoreDefaults",
               "Install: untick chkDesktop", "Install: press Command2"});
  EXPECT_TRUE(Contains(setup.Transcript(), "Think twice.")) << setup.Transcript();
  const ClassicWindow& window = *WindowsOf(setup.run).classic;
  EXPECT_EQ(window.txtFolder.text(), kDefaultFolder);
  // Unticking a link box offers Restore Defaults again.
  EXPECT_TRUE(window.cmdRestoreDefaults.visible());
  EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
}

TEST(ClassicWindow, OtherLanguagesCloseUpOnce) {
  ClassicRun english;
  english.Start(ClassicPackage(), {"Install: press Command2"});
  ClassicRun german;
  german.Start(MinimalDefinition({}, {"GUITYPE:CLASSIC", "USELANGUAGE:GERMAN"}),
               {"Install: untick chkDesktop; press cmdRestoreDefaults", "Install: press Command2"});
  const ClassicWindow& en = *WindowsOf(english.run).classic;
  const ClassicWindow& de = *WindowsOf(german.run).classic;
  // The captions were set three times (load, activation, Restore Defaults):
  // the moves happened once.
  EXPECT_EQ(de.cmdInstall.top(), en.cmdInstall.top() - 360);
  EXPECT_EQ(de.txtFolder.top(), en.txtFolder.top() - 360);
  EXPECT_EQ(de.lblInstructions.height(), en.lblInstructions.height() - 360);
  EXPECT_EQ(de.height(), en.height() - 260);
  EXPECT_EQ(de.cmdRestoreDefaults.height(), 472);
  EXPECT_EQ(de.lblProgramTitle.top(), en.lblProgramTitle.top());
}

TEST(ClassicWindow, ADriveWithoutItsDiscEmptiesTheFolder) {
  ClassicRun setup;
  setup.Start(ClassicPackage(), {"Install: select Drive1 d", "Install: press Command2"});
  EXPECT_TRUE(Contains(setup.Transcript(), "There is no disk in the drive / device unavailable."))
      << setup.Transcript();
  EXPECT_FALSE(WindowsOf(setup.run).classic->folderList.visible());
  EXPECT_EQ(WindowsOf(setup.run).classic->txtFolder.text(), "");
}

TEST(ClassicWindow, FilesAlreadyInTheFolderSendTheUserBack) {
  ClassicRun setup;
  setup.computer.AddFile(std::string(kDefaultFolder) + "\\app.exe", "older");
  setup.Start(ClassicPackage(), {"Install: press Command1", "Install: press Command2"});
  EXPECT_TRUE(Contains(setup.Transcript(), "One or more of the files that need to be installed "
                                           "already exist"))
      << setup.Transcript();
  EXPECT_EQ(setup.computer.FileContents(std::string(kDefaultFolder) + "\\app.exe"), "older");
  EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
}

TEST(ClassicWindow, TooLittleDiskSpaceKeepsTheWindow) {
  ClassicRun setup;
  setup.Start(ClassicPackage({}, DefinitionText({"<PREREQUISITES>", "HD:900G", "</PREREQUISITES>"})),
              {"Install: press Command1", "Install: press Command2"});
  EXPECT_TRUE(Contains(setup.Transcript(), "does not have enough disk space")) << setup.Transcript();
  EXPECT_FALSE(setup.Installed(kDefaultFolder));
  EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
}

TEST(ClassicWindow, TheDisclaimerMustBeAccepted) {
  const std::string package =
      ClassicPackage({}, DefinitionText({"<DISCLAIMER>", "Use at your own risk.", "</DISCLAIMER>"}));
  ClassicRun accepted;
  accepted.Start(package, {"Install: press Command1", "Disclaimer: press cmdInstall"});
  EXPECT_TRUE(accepted.Installed(kDefaultFolder)) << accepted.Transcript();
  EXPECT_TRUE(Contains(accepted.Transcript(), "Use at your own risk.")) << accepted.Transcript();

  ClassicRun refused;
  EXPECT_EQ(refused.Start(package, {"Install: press Command1", "Disclaimer: press cmdCancel"}), 0u);
  EXPECT_FALSE(refused.Installed(kDefaultFolder)) << refused.Transcript();
  EXPECT_FALSE(refused.computer.Exists(kDefaultFolder));
}

TEST(ClassicWindow, AMissingDisclaimerFileEndsTheRun) {
  ClassicRun setup;
  setup.Start(ClassicPackage({}, DefinitionText({"<DISCLAIMER>", "DEFAULT<USE>license.txt",
                                                 "</DISCLAIMER>"})),
              {"Install: press Command1"});
  EXPECT_TRUE(Contains(setup.Transcript(), "The license/disclaimer file specified for this "
                                           "language cannot be found."))
      << setup.Transcript();
  EXPECT_FALSE(setup.Installed(kDefaultFolder));
}

TEST(ClassicWindow, ANonAdministratorInstallsForHimself) {
  sim::Profile user = sim::MakeProfile(sim::WindowsVersion::WindowsXP);
  user.isAdministrator = false;
  ClassicRun allowed(user);
  const std::string allowNonAdmin = DefinitionText({"<PREREQUISITES>", "ALLOWNONADMIN:1", "</PREREQUISITES>"});
  allowed.Start(ClassicPackage({}, allowNonAdmin), {"Install: press Command1"});
  EXPECT_EQ(allowed.run.state.InstallScope, 2);
  const std::string folder = allowed.run.destination.ProgramPath;
  EXPECT_TRUE(allowed.Installed(folder)) << allowed.Transcript();
  EXPECT_TRUE(allowed.computer.RegistryKeyExists(RegistryRoot::CurrentUser,
                                                 std::string(kArpKey) + "Test App 1.0"));
  EXPECT_FALSE(allowed.computer.RegistryKeyExists(RegistryRoot::LocalMachine,
                                                  std::string(kArpKey) + "Test App 1.0"));

  // A registry statement outside HKEY_CURRENT_USER needs an administrator.
  ClassicRun refused(user);
  refused.Start(ClassicPackage({}, allowNonAdmin + DefinitionText({"<REGISTRY>",
                                                                  "CREATEKEY:HKEY_LOCAL_MACHINE\\SOFTWARE\\Test",
                                                                  "</REGISTRY>"})));
  EXPECT_TRUE(Contains(refused.Transcript(), "ERROR: It appears that you are not an administrator."))
      << refused.Transcript();
  EXPECT_FALSE(refused.Installed(folder));
}

TEST(ClassicWindow, ADriveThatCannotBeWrittenToNeedsAnAdministrator) {
  ClassicRun setup;
  setup.computer.SetReadOnlyMedia('C');
  setup.Start(ClassicPackage());
  EXPECT_TRUE(Contains(setup.Transcript(), "Error: Insufficient user rights.  This program can "
                                           "only be installed through an Administrator account."))
      << setup.Transcript();
  EXPECT_FALSE(Contains(setup.Transcript(), "Install Now!")) << setup.Transcript();
}

TEST(ClassicWindow, AnUpgradeCanFixTheFolderToTheEarlierOne) {
  ClassicRun setup;
  setup.InstallOldVersion();
  setup.Start(ClassicPackage({"TYPE:APPWITHUPGRADE", "UPGRADETHIS:Old App", "UPGRADEFOLDERMODE:3"}),
              {"Install: press Command1"});
  const ClassicWindow& window = *WindowsOf(setup.run).classic;
  EXPECT_EQ(window.lblInstructions.caption(),
            "This wizard found Old App on your computer in the following folder. It will be "
            "upgraded.");
  EXPECT_TRUE(window.txtFolder.locked());
  EXPECT_FALSE(window.driveList.enabled());
  EXPECT_FALSE(window.folderList.enabled());
  EXPECT_EQ(setup.run.destination.ProgramPath, kOldFolder);
  EXPECT_TRUE(setup.Installed(kOldFolder)) << setup.Transcript();
}

TEST(ClassicWindow, WithoutTheBootstrapperTheProgramOpensElevated) {
  for (const char* arguments : {"", "/BS"}) {
    ClassicRun setup(testing::ProfileWithArguments(arguments));
    setup.Start(ClassicPackage(), {"Install: press Command2"});
    EXPECT_EQ(setup.run.state.settings.requirements.RequireElevatedAdmin,
              std::string(arguments).empty())
        << arguments;
  }
}

TEST(ClassicWindow, TheInstallButtonRunsOneInstallation) {
  ClassicRun setup;
  setup.Start(ClassicPackage(), {"Install: press Command2"});
  // While an installation runs, a second press does nothing.
  setup.run.install.DoingTheInstall = true;
  WindowsOf(setup.run).classic->cmdInstall.Click();
  EXPECT_FALSE(setup.Installed(kDefaultFolder));
}

// The window's keys answer in a system message box, not the notice dialog.
TEST(ClassicWindow, AltF11AsksForARestorePointAndAltF12KeepsTheLog) {
  struct Case {
    const char* key;
    bool (*setting)(const RunState&);
    const char* message;
  };
  const Case cases[] = {
      {"Alt+F11", [](const RunState& state) { return state.CreateRestorePoint; },
       "A system restore point will be created."},
      {"Alt+F12", [](const RunState& state) { return state.settings.miscellaneous.KeepLogFile; },
       "The installation log file will be kept. It will be named Install Log-Test App.txt."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ClassicRun setup;
    setup.Start(ClassicPackage(), {std::string("Install: key ") + c.key + "; press Command2"});
    EXPECT_TRUE(c.setting(setup.run.state));
    ASSERT_EQ(setup.computer.MessageBoxes().size(), 1u);
    EXPECT_EQ(setup.computer.MessageBoxes()[0].caption, "Information");
    EXPECT_TRUE(setup.computer.MessageBoxes()[0].text.starts_with(c.message))
        << setup.computer.MessageBoxes()[0].text;
    EXPECT_TRUE(setup.forms.transcript().Windows("Notice1").empty()) << setup.Transcript();
  }
}

// However the installation fails, from the file phase or at the folder the
// window creates, the user reads the one failure notice: string +37 as the
// catalogue holds it, a whole sentence with its own full stop.
TEST(ClassicWindow, AFailedInstallationShowsTheFailureNoticeWhole) {
  const std::string failed =
      "Setup error: An error occurred while trying to install.  Most likely the installation "
      "files could not be found in the same folder as this setup program.";
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    std::function<void(ClassicRun&)> fault;
  };
  const Case cases[] = {
      {"a file to copy is missing", {"Install: press Command1"},
       [](ClassicRun& setup) {
         (void)setup.computer.files().DeleteFile(setup.SetupFolder() + "\\app.exe");
       }},
      {"a file lies where the folder must go",
       {"Install: press Command1", "CreateDir: press cmdYes"},
       [](ClassicRun& setup) { setup.computer.AddFile(kDefaultFolder, "not a folder"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicRun setup;
    c.fault(setup);
    EXPECT_EQ(setup.Start(ClassicPackage(), c.answers), 0u);
    std::vector<toolkit::headless::WindowSnapshot> notices =
        setup.forms.transcript().Windows("Notice1");
    ASSERT_FALSE(notices.empty()) << setup.Transcript();
    ASSERT_NE(notices.back().Find("lblMessage"), nullptr);
    EXPECT_EQ(notices.back().Find("lblMessage")->text, failed) << setup.Transcript();
  }
}

// --- already installed -------------------------------------------------------

TEST(CheckAlreadyInstalled, RefusesASecondInstallationUnlessCleared) {
  ClassicRun first;
  first.Start(ClassicPackage());
  ASSERT_TRUE(first.Installed(kDefaultFolder)) << first.Transcript();

  ClassicRun again;
  again.computer.AddRegistryKey(RegistryRoot::LocalMachine, std::string(kArpKey) + "Test App 1.0");
  again.Start(ClassicPackage(), {"Install: press Command1"});
  EXPECT_TRUE(Contains(again.Transcript(), "This program appears to already have been installed on "
                                           "your computer."))
      << again.Transcript();
  EXPECT_FALSE(again.Installed(kDefaultFolder));

  ClassicRun cleared(testing::ProfileWithArguments("/CLEAR"));
  cleared.computer.AddRegistryKey(RegistryRoot::CurrentUser, std::string(kArpKey) + "Test App 1.0");
  cleared.Start(ClassicPackage(), {"Install: press Command1"});
  EXPECT_TRUE(cleared.Installed(kDefaultFolder)) << cleared.Transcript();
  EXPECT_FALSE(cleared.computer.RegistryKeyExists(RegistryRoot::CurrentUser,
                                                  std::string(kArpKey) + "Test App 1.0"));
}

// --- silent runs -------------------------------------------------------------

TEST(SilentRun, InstallsAnUpgradeWithoutAskingAnything) {
  struct Case {
    const char* arguments;
    const char* type;
    bool installingWindowShown;
  };
  const Case cases[] = {
      {"/SILENT", "APPWITHUPGRADE", true},
      {"/VERYSILENT", "APPWITHUPGRADE", false},
      {"/SILENT", "UPGRADEONLY", true},
      {"/VERYSILENT", "UPGRADEONLY", false},
  };
  for (const Case& c : cases) {
    ClassicRun setup(testing::ProfileWithArguments(c.arguments));
    setup.InstallOldVersion();
    EXPECT_EQ(setup.Start(ClassicPackage({std::string("TYPE:") + c.type, "UPGRADETHIS:Old App",
                                          "UPGRADELEAVEOLD:1"})),
              0u);
    EXPECT_EQ(setup.run.state.FoundProgramFolder, kOldFolder) << c.arguments << " " << c.type;
    EXPECT_TRUE(setup.Installed(kDefaultFolder)) << c.arguments << " " << c.type << "\n"
                                                 << setup.Transcript();
    EXPECT_EQ(Contains(setup.Transcript(), "InstallMSG"), c.installingWindowShown)
        << c.arguments << " " << c.type << "\n" << setup.Transcript();
    EXPECT_FALSE(Contains(setup.Transcript(), "Notice1")) << setup.Transcript();
    EXPECT_FALSE(Contains(setup.Transcript(), "InstSuccess")) << setup.Transcript();
    EXPECT_EQ(setup.ReturnError(), "<none>");
  }
}

TEST(SilentRun, TheSuccessDialogOfARestartCanBeSwitchedOff) {
  for (const char* arguments : {"/SILENT", "/SILENT /NOINSTSUCCESSMSG"}) {
    ClassicRun setup(testing::ProfileWithArguments(arguments));
    setup.InstallOldVersion();
    setup.Start(ClassicPackage({"TYPE:APPWITHUPGRADE", "UPGRADETHIS:Old App", "UPGRADELEAVEOLD:1"},
                               DefinitionText({"<MISCELLANEOUS>", "REBOOT:1", "</MISCELLANEOUS>"})),
                {"InstSuccess: tick chkRestart; press cmdOK"});
    EXPECT_TRUE(setup.Installed(kDefaultFolder)) << arguments;
    EXPECT_EQ(Contains(setup.Transcript(), "InstSuccess"),
              !Contains(arguments, "/NOINSTSUCCESSMSG"))
        << arguments << "\n" << setup.Transcript();
  }
}

TEST(SilentRun, EachVerySilentRefusalLeavesItsLine) {
  struct Case {
    const char* name;
    std::vector<std::string> programInfo;
    std::string sections;
    std::function<void(ClassicRun&)> prepare;
    std::function<std::string(const ClassicRun&)> line;
  };
  const std::string upgradable[] = {"TYPE:APPWITHUPGRADE", "UPGRADETHIS:Old App"};
  auto fixed = [](std::string text) {
    return [text](const ClassicRun&) { return text + "\r\n"; };
  };
  auto withOld = [](ClassicRun& setup) { setup.InstallOldVersion(); };
  const Case cases[] = {
      {"no earlier version to upgrade",
       {"TYPE:UPGRADEONLY", "UPGRADETHIS:Old App"},
       "",
       {},
       fixed("No previous installation could be found to upgrade.  This installation is an upgrade "
             "for prior versions.  One of these prior versions could not be found on your "
             "computer and so thus there is nothing to upgrade.")},
      {"already installed",
       {upgradable[0], upgradable[1]},
       "",
       [](ClassicRun& setup) {
         setup.InstallOldVersion();
         setup.computer.AddRegistryKey(RegistryRoot::LocalMachine,
                                       std::string(kArpKey) + "Test App 1.0");
       },
       fixed("This appears to already have been installed on your computer.")},
      {"too little disk space",
       {upgradable[0], upgradable[1]},
       DefinitionText({"<PREREQUISITES>", "HD:900G", "</PREREQUISITES>"}),
       withOld,
       [](const ClassicRun& setup) {
         return "Not enough disk space to install. 900GB of space is required, but your default "
                "drive only has " +
                setup.run.state.DiskFreeText + "B of space.\r\n";
       }},
      {"the earlier version's folder is kept",
       {upgradable[0], upgradable[1], "UPGRADELEAVEOLD:1", "UPGRADEFOLDERMODE:3"},
       "",
       withOld,
       fixed(std::string("A version already resides in this folder location. Folder location is: ") +
             kOldFolder)},
      {"a missing disclaimer file",
       {upgradable[0], upgradable[1]},
       DefinitionText({"<DISCLAIMER>", "DEFAULT<USE>license.txt", "</DISCLAIMER>"}),
       withOld,
       fixed("The license/disclaimer file specified for this language cannot be found. You cannot "
             "install this program.")},
      {"a failed copy",
       {upgradable[0], upgradable[1]},
       "",
       [](ClassicRun& setup) {
         setup.InstallOldVersion();
         (void)setup.computer.files().DeleteFile(setup.SetupFolder() + "\\app.exe");
       },
       fixed("An error occurred while trying to install.")},
  };
  for (const Case& c : cases) {
    ClassicRun setup(testing::ProfileWithArguments("/VERYSILENT"));
    if (c.prepare) c.prepare(setup);
    std::string definition = "<PROGRAMINFO>\r\nNAME:Test App\r\nVERSION:1.0\r\n";
    for (const std::string& line : c.programInfo) definition += line + "\r\n";
    definition += "</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n<INSTALL>\r\n"
                  "app.exe<TO><PROGRAMFOLDER>\\app.exe\r\n</INSTALL>\r\n" +
                  c.sections;
    EXPECT_EQ(setup.Start(definition), 0u) << c.name;
    EXPECT_EQ(setup.ReturnError(), c.line(setup)) << c.name << "\n" << setup.Transcript();
    EXPECT_FALSE(Contains(setup.Transcript(), "Notice1")) << c.name << "\n" << setup.Transcript();
    EXPECT_FALSE(setup.Installed(kDefaultFolder)) << c.name;
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A silent run without a restart opens the program at once, unless
// "/NOAUTORUN" says not to.
TEST(SilentRun, OpensTheProgramUnlessNoAutorun) {
  for (const char* arguments : {"/VERYSILENT", "/VERYSILENT /NOAUTORUN"}) {
    SCOPED_TRACE(arguments);
    ClassicRun setup(testing::ProfileWithArguments(arguments));
    setup.InstallOldVersion();
    setup.Start(ClassicPackage(
        {"TYPE:APPWITHUPGRADE", "UPGRADETHIS:Old App", "UPGRADELEAVEOLD:1"},
        DefinitionText({"<MISCELLANEOUS>", "OPENPROGRAM:<PROGRAMFOLDER>\\app.exe /welcome",
                        "</MISCELLANEOUS>"})));
    ASSERT_TRUE(setup.Installed(kDefaultFolder)) << setup.Transcript();
    const std::string program = "\"" + std::string(kDefaultFolder) + "\\app.exe\" /welcome";
    bool opened = false;
    for (const auto& process : setup.computer.StartedProcesses())
      opened = opened || process.commandLine == program;
    EXPECT_EQ(opened, !Contains(arguments, "/NOAUTORUN"));
  }
}

}  // namespace
}  // namespace zeb
