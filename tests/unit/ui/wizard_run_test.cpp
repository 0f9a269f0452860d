// Whole setup runs through the wizard: each screen's way (Next, Back,
// Change..., agreement), Cancel on each screen and while the installation
// runs, and what was installed or left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/headless/user_actions.h"
#include "wizard_fixture.h"

namespace zeb {
namespace {

using testing::Contains;
using testing::kDefaultFolder;
using testing::MinimalDefinition;
using testing::WizardPackage;
using testing::WizardRun;
using toolkit::headless::HeadlessBackend;

const std::string kDisclaimer = "<DISCLAIMER>\r\nUse at your own risk.\r\n</DISCLAIMER>\r\n";
constexpr const char* kCancelled =
    "You have cancelled the installation.  The program is not installed.";

TEST(Wizard, InstallsWhereTheUserSays) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    const char* installedIn;  // nullptr: nothing installed
    std::vector<std::string> createdFolders;
  };
  const std::string change = "frmWizard1: press lblChangeSelFolder";
  const Case cases[] = {
      {"the proposed folder",
       {"frmWizard1: press cmdGoNext", "frmWizard1: press cmdFinish"},
       kDefaultFolder,
       {}},
      {"Change... to a new folder, created",
       {change, R"(frmFolderBrowse: type txtFolder "C:\\Apps\\Tools"; press cmdOK)",
        "frmWizard1: press cmdGoNext", "CreateDir: press cmdYes", "frmWizard1: press cmdFinish"},
       "C:\\Apps\\Tools",
       {"C:\\Apps\\Tools", "C:\\Apps"}},
      {"Change... cancelled keeps the proposed folder",
       {change, R"(frmFolderBrowse: type txtFolder "C:\\Apps\\Tools"; press cmdCancel)",
        "frmWizard1: press cmdGoNext", "frmWizard1: press cmdFinish"},
       kDefaultFolder,
       {}},
      {"a new folder not created: back to the first screen, then Cancel",
       {change, R"(frmFolderBrowse: type txtFolder "C:\\Apps\\Tools"; press cmdOK)",
        "frmWizard1: press cmdGoNext", "CreateDir: press cmdNo", "frmWizard1: press cmdGoEnd"},
       nullptr,
       {}},
      {"the base folder itself gets the program's folder",
       {change, R"(frmFolderBrowse: type txtFolder "C:\\Program Files"; press cmdOK)",
        "frmWizard1: press cmdGoNext", "frmWizard1: press cmdFinish"},
       kDefaultFolder,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRun setup;
    setup.forms.script().SetWhenNoRule(toolkit::headless::ScriptedAgent::WhenNoRule::Fail);
    EXPECT_EQ(setup.Start(WizardPackage(), c.answers), 0u) << setup.Transcript();
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
    if (c.installedIn) {
      EXPECT_TRUE(setup.Installed(c.installedIn)) << setup.Transcript();
      EXPECT_EQ(setup.run.destination.ProgramPath, c.installedIn);
      EXPECT_TRUE(setup.Registered());
      // The finishing screen said so.
      EXPECT_EQ(setup.LastWizardScreen().Find("lblMainTitle")->text,
                "Test App 1.0 has been successfully installed on your computer!");
    } else {
      EXPECT_FALSE(setup.computer.Exists("C:\\Apps"));
      EXPECT_FALSE(setup.Installed());
      EXPECT_FALSE(setup.Registered());
    }
    EXPECT_EQ(setup.run.state.journal.CreatedProgramFolders, c.createdFolders);
  }
}

TEST(Wizard, WithoutInformationTheFirstNextInstalls) {
  WizardRun setup;
  setup.Start(WizardPackage(), {"frmWizard1: press cmdGoNext", "frmWizard1: press cmdFinish"});
  EXPECT_TRUE(setup.Installed());
  for (const auto& screen : setup.forms.transcript().Windows("frmWizard1")) {
    EXPECT_EQ(screen.Find("txtInfoText"), nullptr) << FormatSnapshot(screen);
  }
}

// The information screen: Next does nothing until "agree" is chosen (and
// is disabled for WIZARD2 and the WIZARD3 family); Back returns to the first
// screen with "I do not agree to this" chosen again.
TEST(Wizard, TheInformationMustBeAgreedTo) {
  struct Case {
    const char* guiType;
    bool nextDisabled;
  };
  for (const Case& c : {Case{"GUITYPE:WIZARD1", false}, Case{"GUITYPE:WIZARD2", true},
                        Case{"GUITYPE:WIZARD5", true}}) {
    SCOPED_TRACE(c.guiType);
    const bool secondSet = std::string(c.guiType) == "GUITYPE:WIZARD5";
    const std::string next = secondSet ? "cmdGoNext2" : "cmdGoNext";
    const std::string back = secondSet ? "cmdGoBack2" : "cmdGoBack";
    const std::string finish = secondSet ? "cmdFinish2" : "cmdFinish";
    WizardRun setup;
    setup.forms.script().SetWhenNoRule(toolkit::headless::ScriptedAgent::WhenNoRule::Fail);
    std::vector<std::string> answers = {"frmWizard1: press " + next};
    // WIZARD1: Next is there but locked; the others show it disabled.
    if (!c.nextDisabled) answers.push_back("frmWizard1: press " + next);
    answers.push_back("frmWizard1: choose InfoAgree; press " + back);
    answers.push_back("frmWizard1: press " + next);
    answers.push_back("frmWizard1: choose InfoAgree; press " + next);
    answers.push_back("frmWizard1: press " + finish);
    EXPECT_EQ(setup.Start(WizardPackage({c.guiType}, kDisclaimer), answers), 0u)
        << setup.Transcript();
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
    EXPECT_TRUE(setup.Installed());

    const auto screens = setup.forms.transcript().Windows("frmWizard1");
    std::vector<toolkit::headless::WindowSnapshot> information;
    for (const auto& screen : screens) {
      if (screen.Find("txtInfoText")) information.push_back(screen);
    }
    ASSERT_GE(information.size(), 2u) << setup.Transcript();
    const auto& first = information.front();
    EXPECT_EQ(first.Find("lblMainTitle")->text, "Test App 1.0 Information");
    EXPECT_EQ(first.Find("txtInfoText")->text, "Use at your own risk.\r\n");
    EXPECT_EQ(first.Find("InfoDisagree")->value, 1);
    EXPECT_EQ(first.Find(next)->enabled, !c.nextDisabled);
    EXPECT_NE(first.Find(back), nullptr);
    EXPECT_EQ(first.Find("lblInstallPath"), nullptr);
    // After Back and Next: "I do not agree to this" again.
    bool disagreeAgain = false;
    for (std::size_t i = 1; i < information.size(); ++i) {
      if (information[i].Find("InfoDisagree")->value == 1) disagreeAgain = true;
    }
    EXPECT_TRUE(disagreeAgain) << setup.Transcript();
  }
}

TEST(Wizard, AMissingInformationFileEndsTheRun) {
  WizardRun setup;
  setup.Start(WizardPackage({}, "<DISCLAIMER>\r\nDEFAULT<USE>licence.txt\r\n</DISCLAIMER>\r\n"),
              {"frmWizard1: press cmdGoNext"});
  EXPECT_TRUE(Contains(setup.Transcript(),
                       "The license/disclaimer file specified for this "
                       "language cannot be found."));
  EXPECT_FALSE(setup.Installed());
}

// Cancel and the close box before the installation end the run without a
// question and leave nothing behind; on the finishing screen the program
// stays installed.
TEST(Wizard, CancelOnEachScreen) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    bool installed;
  };
  const Case cases[] = {
      {"Cancel on the first screen", {"frmWizard1: press cmdGoEnd"}, false},
      {"the close box on the first screen", {"frmWizard1: close"}, false},
      {"Cancel on the information screen",
       {"frmWizard1: press cmdGoNext", "frmWizard1: choose InfoAgree; press cmdGoEnd"},
       false},
      {"the close box on the finishing screen",
       {"frmWizard1: press cmdGoNext", "frmWizard1: choose InfoAgree; press cmdGoNext",
        "frmWizard1: close"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRun setup;
    setup.forms.script().SetWhenNoRule(toolkit::headless::ScriptedAgent::WhenNoRule::Fail);
    EXPECT_EQ(setup.Start(WizardPackage({}, kDisclaimer), c.answers), 0u) << setup.Transcript();
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
    EXPECT_EQ(setup.Installed(), c.installed);
    EXPECT_EQ(setup.Registered(), c.installed);
    EXPECT_FALSE(Contains(setup.Transcript(), "Notice1")) << setup.Transcript();
    EXPECT_FALSE(setup.computer.Exists(kDefaultFolder + std::string("\\Install Log-Test App.txt")));
  }
}

// The user who presses Cancel at the moment `when` holds, while the
// installation runs; the script answers everything else.
class CancelAtMoment : public toolkit::headless::UserAgent {
 public:
  CancelAtMoment(toolkit::headless::ScriptedAgent& script, std::function<bool()> when)
      : script_(script), when_(std::move(when)) {}

  bool Act(HeadlessBackend& backend, toolkit::Form& window, bool busy) override {
    if (busy && !pressed_ && window.name() == "frmWizard1" && when_()) {
      pressed_ = true;
      Perform(backend, window,
              toolkit::headless::ParseRule("frmWizard1: press cmdGoEnd").actions[0]);
      return true;
    }
    return script_.Act(backend, window, busy);
  }
  bool ActWhenStuck(HeadlessBackend& backend, toolkit::Form& window) override {
    return script_.ActWhenStuck(backend, window);
  }
  bool pressed() const { return pressed_; }

 private:
  toolkit::headless::ScriptedAgent& script_;
  std::function<bool()> when_;
  bool pressed_ = false;
};

TEST(Wizard, CancelWhileInstalling) {
  enum class Outcome { RolledBack, Uninstalled, Refused };
  struct Case {
    const char* name;
    std::function<bool(WizardRun&)> when;
    Outcome outcome;
  };
  const Case cases[] = {
      {"before anything is copied", [](WizardRun&) { return true; }, Outcome::RolledBack},
      {"after the files were copied", [](WizardRun& s) { return s.Installed(); },
       Outcome::RolledBack},
      {"while links and registry are written",
       [](WizardRun& s) { return s.run.install.DoingTheInstall && !s.run.state.CancelAllowed; },
       Outcome::Refused},
      {"after the uninstall definition file was written",
       [](WizardRun& s) { return s.run.state.CancelByUninstaller; }, Outcome::Uninstalled},
      {"after the installation, while its screen stays up",
       [](WizardRun& s) { return s.run.state.CancelByUninstaller && !s.run.state.CancelAllowed; },
       Outcome::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRun setup;
    CancelAtMoment user(setup.forms.script(), [&] { return c.when(setup); });
    setup.forms.SetAgent(user);
    EXPECT_EQ(setup.Start(WizardPackage(),
                          {"frmWizard1: press cmdGoNext", "frmWizard1: press cmdFinish"}),
              0u);
    EXPECT_TRUE(user.pressed()) << setup.Transcript();
    const bool cancelled = c.outcome != Outcome::Refused;
    EXPECT_EQ(Contains(setup.Transcript(), kCancelled), cancelled) << setup.Transcript();
    EXPECT_EQ(setup.Installed(), !cancelled);
    EXPECT_EQ(setup.Registered(), !cancelled);
    EXPECT_EQ(setup.computer.Exists(kDefaultFolder), !cancelled);
    EXPECT_EQ(setup.forms.script().UnusedRules().empty(), !cancelled) << setup.Transcript();
    bool uninstallerRan = false;
    for (const auto& process : setup.computer.StartedProcesses()) {
      if (Contains(process.commandLine, " /AUTO")) uninstallerRan = true;
    }
    EXPECT_EQ(uninstallerRan, c.outcome == Outcome::Uninstalled);
    // The log goes with the installation.
    for (const char* folder : {kDefaultFolder, "C:\\Setup"}) {
      EXPECT_EQ(setup.computer.Exists(std::string(folder) + "\\Install Log-Test App.txt"), false);
    }
  }
}

// A folder of many files copies between two steps of the progress: the
// window still takes the user's input meanwhile, and a Cancel pressed in
// the middle of the copy rolls the installation back.
TEST(Wizard, CancelWhileAFolderOfManyFilesCopies) {
  WizardRun setup;
  constexpr int kFiles = 40;
  auto name = [](int n) { return "\\docs\\note" + std::to_string(100 + n) + ".txt"; };
  for (int n = 0; n < kFiles; ++n) setup.computer.AddFile(setup.SetupFolder() + name(n), "note");
  setup.computer.SetCopyDuration(30);
  bool midway = false;
  CancelAtMoment user(setup.forms.script(), [&] {
    midway = setup.computer.Exists(std::string(kDefaultFolder) + name(10)) &&
             !setup.computer.Exists(std::string(kDefaultFolder) + name(kFiles - 1));
    return midway;
  });
  setup.forms.SetAgent(user);
  std::string package = WizardPackage();
  package.insert(package.find("</INSTALL>"), "docs\\*.txt<TO><PROGRAMFOLDER>\\docs\\*.txt\r\n");
  EXPECT_EQ(setup.Start(package, {"frmWizard1: press cmdGoNext"}), 0u);
  ASSERT_TRUE(user.pressed()) << setup.Transcript();
  EXPECT_TRUE(midway);
  EXPECT_TRUE(Contains(setup.Transcript(), kCancelled)) << setup.Transcript();
  EXPECT_FALSE(setup.computer.Exists(kDefaultFolder));
}

// Files of the package already in the chosen folder: the user is told and
// chooses again on the first screen; the files there stay as they were.
TEST(Wizard, FilesAlreadyInTheFolderSendTheUserBack) {
  WizardRun setup;
  setup.computer.AddFile(std::string(kDefaultFolder) + "\\app.exe", "someone else's");
  EXPECT_EQ(
      setup.Start(WizardPackage(), {"frmWizard1: press cmdGoNext", "Notice1: press cmdOK",
                                    "frmWizard1: press lblChangeSelFolder",
                                    R"(frmFolderBrowse: type txtFolder "C:\\Other"; press cmdOK)",
                                    "frmWizard1: press cmdGoNext", "CreateDir: press cmdYes",
                                    "frmWizard1: press cmdFinish"}),
      0u);
  EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
  EXPECT_TRUE(Contains(setup.Transcript(), "already exist")) << setup.Transcript();
  EXPECT_EQ(setup.computer.FileContents(std::string(kDefaultFolder) + "\\app.exe"),
            "someone else's");
  EXPECT_TRUE(setup.Installed("C:\\Other"));
}

// The finishing screen offers to open the program and the read-me, or
// says a restart is due; OK ends the run.
TEST(Wizard, TheFinishingScreenOffersWhatThePackageAsks) {
  struct Case {
    const char* name;
    std::string miscellaneous;
    bool openProgram, openProgramTicked, openReadme, restart;
  };
  const Case cases[] = {
      {"nothing to open", "", false, false, false, false},
      {"the program", "OPENPROGRAM:<PROGRAMFOLDER>\\app.exe", true, true, false, false},
      {"the program, unticked", "OPENPROGRAM:<PROGRAMFOLDER>\\app.exe<UNCHECKED>", true, false,
       false, false},
      {"the read-me", "OPENREADME:<PROGRAMFOLDER>\\readme.txt", false, false, true, false},
      {"a restart instead", "OPENPROGRAM:<PROGRAMFOLDER>\\app.exe\r\nREBOOT:1", false, false, false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRun setup;
    setup.Start(
        WizardPackage({}, "<MISCELLANEOUS>\r\n" + c.miscellaneous + "\r\n</MISCELLANEOUS>\r\n"),
        {"frmWizard1: press cmdGoNext", "frmWizard1: press cmdFinish"});
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
    const auto finishing = setup.LastWizardScreen();
    EXPECT_NE(finishing.Find("cmdFinish"), nullptr) << FormatSnapshot(finishing);
    EXPECT_EQ(finishing.Find("cmdGoEnd"), nullptr);
    const auto* openProgram = finishing.Find("chkFinish");
    ASSERT_EQ(openProgram != nullptr, c.openProgram) << FormatSnapshot(finishing);
    if (openProgram) {
      EXPECT_EQ(openProgram->text, "Open the Test App program when you click OK");
      EXPECT_EQ(openProgram->value, c.openProgramTicked ? 1 : 0);
    }
    EXPECT_EQ(finishing.Find("chkReadme") != nullptr, c.openReadme);
    EXPECT_EQ(finishing.Find("lblRestart") != nullptr, c.restart);
    EXPECT_EQ(finishing.Find("chkReboot") != nullptr, c.restart);
  }
}

// About shows where the package was made; the window's keys answer in a
// system message box.
// The wizard's link boxes decide the links as the classic window's do: a
// cleared box leaves its links out, a cleared scope box moves the links.
TEST(Wizard, TheLinkAndScopeBoxesDecideTheLinks) {
  const std::string links =
      "<LINKS>\r\n<PROGRAMFOLDER>\\app.exe<LOCATION>PROGRAMSALL<NAME>App\r\n"
      "<PROGRAMFOLDER>\\app.exe<LOCATION>DESKTOPALL<NAME>App\r\n</LINKS>\r\n";
  const std::string all = "C:\\Documents and Settings\\All Users";
  const std::string user = "C:\\Documents and Settings\\User";
  struct Case {
    const char* name;
    bool offered;
    std::string boxes;  // what the user does to the boxes first
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {"all ticked",
       false,
       "",
       {all + "\\Start Menu\\Programs\\Test App 1.0\\App.lnk", all + "\\Desktop\\App.lnk"},
       {}},
      {"desktop cleared",
       false,
       "untick chkDesktop; ",
       {all + "\\Start Menu\\Programs\\Test App 1.0\\App.lnk"},
       {all + "\\Desktop\\App.lnk"}},
      {"scope cleared",
       true,
       "untick chkAllUsers; ",
       {user + "\\Start Menu\\Programs\\Test App 1.0\\App.lnk", user + "\\Desktop\\App.lnk"},
       {all + "\\Desktop\\App.lnk"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WizardRun setup;
    const std::string definition =
        WizardPackage({c.offered ? "SHOWLINKCHANGEOPTION:1" : ""}, links);
    EXPECT_EQ(setup.Start(definition, {"frmWizard1: " + c.boxes + "press cmdGoNext",
                                       "frmWizard1: press cmdFinish"}),
              0u)
        << setup.Transcript();
    for (const std::string& link : c.present) EXPECT_TRUE(setup.computer.Exists(link)) << link;
    for (const std::string& link : c.absent) EXPECT_FALSE(setup.computer.Exists(link)) << link;
  }
}

TEST(Wizard, AboutAndTheWindowsKeys) {
  WizardRun setup;
  setup.Start(
      MinimalDefinition({}, {"SHOWABOUTBUTTON:1"}),
      {"frmWizard1: key Alt+F11; key Alt+F12; press cmdAbout", "frmWizard1: press cmdGoEnd"});
  EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
  const auto notices = setup.forms.transcript().Windows("Notice1");
  ASSERT_EQ(notices.size(), 1u) << setup.Transcript();
  EXPECT_TRUE(notices[0]
                  .Find("lblMessage")
                  ->text.starts_with("This install package was created with ZEB Setup "));
  EXPECT_TRUE(setup.run.state.CreateRestorePoint);
  EXPECT_TRUE(setup.run.state.settings.miscellaneous.KeepLogFile);
  ASSERT_EQ(setup.computer.MessageBoxes().size(), 2u);
  EXPECT_EQ(setup.computer.MessageBoxes()[0].text, "A system restore point will be created.");
}

TEST(Wizard, TheAboutButtonOnlyWhenAsked) {
  WizardRun setup;
  setup.Start(WizardPackage(), {"frmWizard1: press cmdGoEnd"});
  EXPECT_FALSE(setup.wizard().cmdAbout.visible());
}

// An upgrade names the version it found; UPGRADEFOLDERMODE: 2 and 3 take
// "Change..." away, 3 shows the earlier version's folder.
TEST(Wizard, AnUpgradeNamesTheEarlierVersion) {
  const std::string oldFolder = "C:\\Program Files\\Old App";
  const std::string found =
      "This wizard found Old App on your computer. It will be upgraded and located in:";
  struct Case {
    const char* mode;
    std::string instructions;
    bool change;
    std::string folder;
  };
  const Case cases[] = {
      {"UPGRADEFOLDERMODE:1", found, true, kDefaultFolder},
      {"UPGRADEFOLDERMODE:2", found, false, kDefaultFolder},
      {"UPGRADEFOLDERMODE:3",
       "This wizard found Old App on your computer in the following folder. It will be upgraded.",
       false, oldFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    WizardRun setup;
    setup.computer.AddFile(oldFolder + "\\ZEBun.dat", "uninstall");
    setup.computer.SetRegistryValue(
        platform::RegistryRoot::LocalMachine,
        "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\Old App", "UninstallString",
        platform::RegistryValue::String(oldFolder + "\\ZEBUninstaller.exe " + oldFolder +
                                        "\\ZEBun.dat"));
    setup.computer.AddFile(oldFolder + "\\ZEBUninstaller.exe", "MZ");
    setup.Start(MinimalDefinition({"TYPE:APPWITHUPGRADE", "UPGRADETHIS:Old App", c.mode}),
                {"frmWizard1: press cmdGoEnd"});
    const auto first = setup.LastWizardScreen();
    ASSERT_NE(first.Find("lblMainInstructions"), nullptr) << setup.Transcript();
    EXPECT_EQ(first.Find("lblMainInstructions")->text, c.instructions);
    EXPECT_EQ(first.Find("lblChangeSelFolder") != nullptr, c.change);
    EXPECT_EQ(first.Find("lblInstallPath")->text, c.folder);
    EXPECT_EQ(setup.wizard().RealCaption, c.folder);
  }
}

// A late Cancel whose uninstaller is gone cannot undo the installation: it
// is dropped and the installation ends as it would have.
TEST(Wizard, ALateCancelWithoutItsUninstallerLetsTheInstallationFinish) {
  WizardRun setup;
  CancelAtMoment user(setup.forms.script(), [&] {
    if (!setup.run.state.CancelByUninstaller) return false;
    (void)setup.computer.files().DeleteFile(setup.run.state.UninstallerTarget);
    return true;
  });
  setup.forms.SetAgent(user);
  EXPECT_EQ(
      setup.Start(WizardPackage({}, "<MISCELLANEOUS>\r\nKEEPLOGFILE:1\r\n</MISCELLANEOUS>\r\n"),
                  {"frmWizard1: press cmdGoNext", "frmWizard1: press cmdFinish"}),
      0u);
  EXPECT_TRUE(user.pressed());
  EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
  EXPECT_FALSE(Contains(setup.Transcript(), kCancelled));
  EXPECT_TRUE(setup.Installed());
  EXPECT_TRUE(setup.Registered());
  // The log tells the installation as it happened.
  const std::string log = setup.computer.FileContents(setup.run.state.LogFilePath).value_or("");
  EXPECT_TRUE(Contains(log, "**PROGRAM INSTALLATION COMPLETE!**")) << log;
  EXPECT_FALSE(Contains(log, "CANCELLED")) << log;
}

}  // namespace
}  // namespace zeb

namespace zeb::testing {
namespace {

// The finishing screen's boxes decide what opens; started by the setup
// program itself here (it was not started by the bootstrap launcher), the
// program part quoted.
TEST(Wizard, TheFinishingBoxesOpenTheProgramAndTheReadme) {
  const std::string program = "\"" + std::string(kDefaultFolder) + "\\app.exe\" /first";
  const std::string readme =
      "\"C:\\WINDOWS\\notepad.exe\" \"" + std::string(kDefaultFolder) + "\\readme.txt\"";
  struct Case {
    const char* finish;
    std::vector<std::string> started;
  };
  const Case cases[] = {
      {"frmWizard1: press cmdFinish", {program, readme}},
      {"frmWizard1: untick chkFinish; press cmdFinish", {readme}},
      {"frmWizard1: untick chkFinish; untick chkReadme; press cmdFinish", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finish);
    WizardRun setup;
    setup.computer.RegisterProgram("C:\\WINDOWS\\notepad.exe",
                                   [](sim::Computer&, const std::string&) { return 0u; });
    setup.Start(WizardPackage({},
                              "<MISCELLANEOUS>\r\nOPENPROGRAM:<PROGRAMFOLDER>\\app.exe /first\r\n"
                              "OPENREADME:<PROGRAMFOLDER>\\readme.txt\r\n</MISCELLANEOUS>\r\n"),
                {"frmWizard1: press cmdGoNext", c.finish});
    EXPECT_TRUE(setup.forms.script().UnusedRules().empty()) << setup.Transcript();
    std::vector<std::string> started;
    for (const auto& process : setup.computer.StartedProcesses()) {
      if (process.commandLine.find("app.exe") != std::string::npos ||
          process.commandLine.find("notepad") != std::string::npos) {
        started.push_back(process.commandLine);
      }
    }
    EXPECT_EQ(started, c.started);
  }
}

}  // namespace
}  // namespace zeb::testing
