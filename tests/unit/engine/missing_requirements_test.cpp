// Missing components, as the user and a calling program see them: the
// refusal, the dialog in its forms, the internet updater and the package's
// own installers, dependencies, and the installation's first step.
#include "engine/missing_requirements.h"

#include <gtest/gtest.h>

#include <string>

#include "prerequisite_fixture.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

using namespace testing;

constexpr const char* kUpdaterBytes = "internet updater";
const std::string kRuntimeDll = "C:\\Acme\\rt.dll";
// The SHA-256 the package gives for a component's downloaded installer.
const std::string kHash = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
const std::string kHash64 = "60303ae22b998861bce3b28f33eec1be758a213c86c93c076dbe9f558c11c752";
const std::string kHashLine = "SHA256:" + kHash;

bool Showed(const SetupFixture& setup, const std::string& text) {
  return setup.Transcript().find(text) != std::string::npos;
}

std::string ReturnError(const SetupFixture& setup) {
  return setup.computer.FileContents(setup.run.state.facts.TempFolder + "\\zebreturnerror.dat")
      .value_or("(none)");
}

// The wizard came up: start-up went on past the prerequisites.
bool ReachedTheWizard(const SetupFixture& setup) { return Showed(setup, "[frmWizard1]"); }

// The one-line log a missing requirement leaves.
std::string AbortLog(const SetupFixture& setup) {
  return setup.computer.FileContents(setup.run.state.LogFilePath).value_or("(no log)");
}

// The internet updater beside Setup.exe (the run copies it to its own
// folder); when it runs, it installs the runtime.
void ProvideUpdater(SetupFixture& s, bool installs = true) {
  s.computer.AddFile(s.SetupFolder() + "\\ZEBInternetUpdater.exe", kUpdaterBytes);
  s.computer.RegisterProgramByContents(kUpdaterBytes,
                                       [installs](sim::Computer& c, const std::string&) {
                                         if (installs) c.AddFile(kRuntimeDll, "rt");
                                         return 0u;
                                       });
}

void GoOffline(SetupFixture& s) { s.computer.SetConnection({false, 0}, false, 0); }
void UseModem(SetupFixture& s) { s.computer.SetConnection({true, 0x01}, true, 2); }

const std::vector<std::string> kMissing = {"FILE:" + kRuntimeDll};

std::vector<std::string> Runtime(std::vector<std::string> lines) {
  lines.insert(lines.begin(), kMissing.begin(), kMissing.end());
  return Block("Acme Runtime", lines);
}

std::vector<std::string> UpdaterCommands(const SetupFixture& setup) {
  std::vector<std::string> commands;
  for (const auto& started : setup.computer.StartedProcesses()) {
    if (started.commandLine.find("ROZOZ.exe") != std::string::npos) {
      commands.push_back(started.commandLine);
    }
  }
  return commands;
}

TEST(MissingRequirements, ARefusedComponentEndsTheRunWithItsNoticeOrItsVerySilentLine) {
  for (const std::string action : {"ACTIONTOTAKE:0", "ACTIONTOTAKE:2"}) {  // 2 without a page
    auto shown = RunPackage(PrerequisiteComputer(), PrerequisitePackage(Runtime({action})));
    EXPECT_TRUE(Showed(*shown, "[Notice1] \"Test App - Notice\"")) << shown->Transcript();
    EXPECT_TRUE(Showed(*shown, "Error: To install this program, your computer must have:"))
        << shown->Transcript();
    EXPECT_FALSE(ReachedTheWizard(*shown));
    EXPECT_NE(AbortLog(*shown).find("A required component, Acme Runtime, does not exist on the "
                                    "machine. Therefore program installation cannot proceed and "
                                    "will now end.\r\n"),
              std::string::npos)
        << AbortLog(*shown);

    auto silent = RunPackage(
        PrerequisiteComputer(sim::WindowsVersion::WindowsXP, sim::Bitness::Bits32, "/UNATTENDED"),
        PrerequisitePackage(Runtime({action})));
    EXPECT_EQ(silent->Transcript(), "");
    EXPECT_EQ(ReturnError(*silent),
              "Acme Runtime is required but has not been installed on this system.\r\n");
  }
}

TEST(MissingRequirements, TheDialogsFormForEachActionOnlineAndOffline) {
  enum class Form { Page, DownloadAndInstall, StartInstall };
  struct Case {
    const char* action;
    void (*connect)(SetupFixture&);
    Form form;
  };
  auto lan = [](SetupFixture&) {};
  const Case cases[] = {
      {"ACTIONTOTAKE:1", lan, Form::DownloadAndInstall},
      {"ACTIONTOTAKE:1", UseModem, Form::Page},
      {"ACTIONTOTAKE:1", GoOffline, Form::Page},
      {"ACTIONTOTAKE:2", lan, Form::Page},
      {"ACTIONTOTAKE:2", GoOffline, Form::Page},
      {"ACTIONTOTAKE:3", lan, Form::DownloadAndInstall},
      {"ACTIONTOTAKE:3", UseModem, Form::DownloadAndInstall},
      {"ACTIONTOTAKE:3", GoOffline, Form::Page},
      {"ACTIONTOTAKE:4", lan, Form::StartInstall},
      {"ACTIONTOTAKE:4", GoOffline, Form::StartInstall},
  };
  for (const Case& c : cases) {
    auto setup = RunPackage(
        PrerequisiteComputer(),
        PrerequisitePackage(
            Runtime({c.action, "IUNAME:RT2", "IUFILE:http://example.com/list.dat", kHashLine,
                     "WEBPAGE:http://example.com/rt", "RUNFILE:rt\\setup.exe", "RUNFILENOW:1"})),
        [&](SetupFixture& s) {
          ProvideUpdater(s);
          c.connect(s);
          // The dialog is left by its cancel button.
          s.forms.Answer("frmMissingRequirement1: press cmdCancel");
        });
    const std::string transcript = setup->Transcript();
    EXPECT_TRUE(Showed(*setup, "\"Missing Requirement\"")) << c.action << "\n" << transcript;
    EXPECT_TRUE(Showed(*setup,
                       "lblLine1: To install this program your computer must have Acme "
                       "Runtime"));
    EXPECT_EQ(Showed(*setup, "button cmdDownloadWebpage: Go to download webpage"),
              c.form == Form::Page)
        << c.action << "\n"
        << transcript;
    EXPECT_EQ(Showed(*setup, "button cmdDownloadInstall: Download && Install"),
              c.form == Form::DownloadAndInstall)
        << c.action << "\n"
        << transcript;
    EXPECT_EQ(Showed(*setup, "button cmdDownloadInstall: Start Install"),
              c.form == Form::StartInstall)
        << c.action << "\n"
        << transcript;
    EXPECT_NE(AbortLog(*setup).find("A required component, Acme Runtime, does not exist on the "
                                    "machine and was not installed."),
              std::string::npos);
    EXPECT_FALSE(ReachedTheWizard(*setup));
  }
}

TEST(MissingRequirements, TheUpdaterMissingGivesThePage) {
  auto setup = RunPackage(PrerequisiteComputer(),
                          PrerequisitePackage(Runtime({"ACTIONTOTAKE:3", "IUNAME:RT2", kHashLine,
                                                       "IUFILE:http://example.com/list.dat",
                                                       "WEBPAGE:http://example.com/rt"})));
  EXPECT_TRUE(Showed(*setup, "button cmdDownloadWebpage: Go to download webpage"))
      << setup->Transcript();
}

TEST(MissingRequirements, TheMakersListOffersThePageWhenTheBuildNamesNone) {
  // This build names no maker's component list (the default): IUFILE:ZEB
  // Setup cannot be downloaded, even with the updater there.
  ASSERT_STREQ(kMakerComponentList, "");
  auto setup = RunPackage(
      PrerequisiteComputer(),
      PrerequisitePackage(Runtime({"ACTIONTOTAKE:3", "IUNAME:RT2", kHashLine, "IUFILE:ZEB Setup",
                                   "WEBPAGE:http://example.com/rt"})),
      [](SetupFixture& s) {
        ProvideUpdater(s);
        s.forms.Answer("frmMissingRequirement1: press cmdCancel");
      });
  EXPECT_TRUE(Showed(*setup, "button cmdDownloadWebpage: Go to download webpage"))
      << setup->Transcript();
  EXPECT_TRUE(UpdaterCommands(*setup).empty());
}

TEST(MissingRequirements, TheUpdaterInstallsTheComponentAndStartUpGoesOn) {
  auto setup = RunPackage(PrerequisiteComputer(),
                          PrerequisitePackage(Runtime({"ACTIONTOTAKE:3", "IUNAME:RT2", kHashLine,
                                                       "IUFILE:http://example.com/list.dat"})),
                          [](SetupFixture& s) { ProvideUpdater(s); });
  const std::vector<std::string> commands = UpdaterCommands(*setup);
  ASSERT_EQ(commands.size(), 1u) << setup->Transcript();
  // The updater in the run's own folder, its path quoted.
  EXPECT_TRUE(commands[0].starts_with("\"" + setup->run.state.facts.TempFolder + "\\"))
      << commands[0];
  EXPECT_TRUE(
      commands[0].ends_with("\\ROZOZ.exe\" /URL:http://example.com/list.dat /DL:RT2 "
                            "/SHA256:" +
                            kHash))
      << commands[0];
  EXPECT_TRUE(Showed(*setup, "Required component download and installation was SUCCESSFUL!"));
  EXPECT_TRUE(ReachedTheWizard(*setup)) << setup->Transcript();
  EXPECT_FALSE(Prerequisite(*setup).Failed);
}

TEST(MissingRequirements, AnUpdaterThatDidNotInstallEndsWithThePageWhenOnline) {
  for (bool online : {true, false}) {
    auto setup = RunPackage(PrerequisiteComputer(),
                            PrerequisitePackage(Runtime({"ACTIONTOTAKE:3", "IUNAME:RT2", kHashLine,
                                                         "IUFILE:http://example.com/list.dat",
                                                         "WEBPAGE:http://example.com/rt"})),
                            [&](SetupFixture& s) {
                              ProvideUpdater(s, false);
                              // Online for the dialog; offline afterwards.
                              if (!online) {
                                s.computer.RegisterProgramByContents(
                                    kUpdaterBytes, [](sim::Computer& c, const std::string&) {
                                      c.SetConnection({false, 0}, false, 0);
                                      return 0u;
                                    });
                              }
                            });
    EXPECT_TRUE(Showed(*setup,
                       "ERROR: For some reason, the download and installation did not "
                       "succeed"))
        << setup->Transcript();
    const auto& pages = setup->computer.ShellExecutions();
    EXPECT_EQ(pages.size(), online ? 1u : 0u);
    if (online && !pages.empty()) {
      EXPECT_EQ(pages[0].file, "http://example.com/rt");
    }
    EXPECT_FALSE(ReachedTheWizard(*setup));
  }
}

TEST(MissingRequirements, ThePageButtonOpensOnlyAWebAddressAndAlwaysEndsTheRun) {
  struct Case {
    std::string page;
    std::string opened;  // empty: nothing
  };
  const Case cases[] = {
      {"WEBPAGE:http://example.com/rt", "http://example.com/rt"},
      {"WEBPAGE:www.example.com/rt", "http://www.example.com/rt"},
      {"WEBPAGE:C:\\Windows\\notepad.exe", ""},
      {"WEBPAGE:ZEB Setup", std::string(kMakerSite) + "reqdotnet20.html"},
  };
  for (const Case& c : cases) {
    auto setup = RunPackage(PrerequisiteComputer(),
                            PrerequisitePackage(Runtime({"ACTIONTOTAKE:2", c.page,
                                                         "IUNAME:DotNet20", "IUFILE:ZEB Setup"})));
    const auto& pages = setup->computer.ShellExecutions();
    ASSERT_EQ(pages.size(), c.opened.empty() ? 0u : 1u) << c.page;
    if (!c.opened.empty()) {
      EXPECT_EQ(pages[0].file, c.opened);
    }
    EXPECT_FALSE(ReachedTheWizard(*setup)) << c.page;
    EXPECT_NE(AbortLog(*setup).find("was not installed"), std::string::npos) << c.page;
  }
}

TEST(MissingRequirements, AVerySilentRunNeverShowsTheDialog) {
  auto setup = RunPackage(
      PrerequisiteComputer(sim::WindowsVersion::WindowsXP, sim::Bitness::Bits32, "/VERYSILENT"),
      PrerequisitePackage(
          Runtime({"ACTIONTOTAKE:3", "IUNAME:RT2", "IUFILE:http://x/list.dat", kHashLine}),
          {"TYPE:APPWITHUPGRADE"}),
      [](SetupFixture& s) { ProvideUpdater(s); });
  EXPECT_FALSE(Showed(*setup, "Missing Requirement")) << setup->Transcript();
  EXPECT_TRUE(UpdaterCommands(*setup).empty());
  EXPECT_EQ(ReturnError(*setup),
            "Acme Runtime is required but has not been installed on this system.\r\n");
}

TEST(MissingRequirements, ChainedDownloadsGoToTheUpdaterInOneCall) {
  const std::vector<std::string> a =
      Block("A", {"FILE:C:\\a.dll", "ACTIONTOTAKE:3", "REQUIRES:B", "IUNAME:CompA",
                  "IUFILE:http://x/l", "SHA256:" + kHash});
  const std::vector<std::string> b = Block("B", {"FILE:C:\\b.dll", "ACTIONTOTAKE:3", "IUNAME:CompB",
                                                 "IUFILE:http://x/l", "SHA256:" + kHash64});
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {Joined({a, b}),
       {" /URL:http://x/l /RMODE /DL:CompB /SHA256:" + kHash64 + " /DL:CompA /SHA256:" + kHash}},
      {Joined({b, a}),
       {" /URL:http://x/l /DL:CompB /SHA256:" + kHash64,
        " /URL:http://x/l /DL:CompA /SHA256:" + kHash}},
  };
  for (const Case& c : cases) {
    auto setup =
        RunPackage(PrerequisiteComputer(), PrerequisitePackage(c.lines), [](SetupFixture& s) {
          s.computer.AddFile(s.SetupFolder() + "\\ZEBInternetUpdater.exe", kUpdaterBytes);
          s.computer.RegisterProgramByContents(kUpdaterBytes,
                                               [](sim::Computer& computer, const std::string&) {
                                                 computer.AddFile("C:\\a.dll");
                                                 computer.AddFile("C:\\b.dll");
                                                 return 0u;
                                               });
        });
    const std::vector<std::string> commands = UpdaterCommands(*setup);
    ASSERT_EQ(commands.size(), c.calls.size()) << setup->Transcript();
    for (std::size_t i = 0; i < commands.size(); ++i) {
      EXPECT_TRUE(commands[i].ends_with(c.calls[i])) << commands[i];
    }
    EXPECT_TRUE(ReachedTheWizard(*setup)) << setup->Transcript();
  }
}

TEST(MissingRequirements, SpecialFlagAddsWindowsInstallerOnWindowsXpOnly) {
  for (auto version : {sim::WindowsVersion::WindowsXP, sim::WindowsVersion::Windows7}) {
    auto setup = RunPackage(PrerequisiteComputer(version),
                            PrerequisitePackage(Runtime({"ACTIONTOTAKE:2", "SPECIALFLAG:1",
                                                         "WEBPAGE:http://example.com/rt"})));
    const auto& all = setup->run.state.settings.requirements.CustomPrerequisites;
    if (version == sim::WindowsVersion::WindowsXP) {
      ASSERT_EQ(all.size(), 2u);
      EXPECT_EQ(all[1].Name, "Windows Installer 3.0");
      EXPECT_EQ(all[1].File,
                std::vector<std::string>{setup->run.state.facts.SystemFolder + "\\msi.dll>=3.0"});
      EXPECT_EQ(all[1].IuName, "MSI31");
      EXPECT_EQ(all[0].Requires, std::vector<std::string>{"Windows Installer 3.0"});
    } else {
      EXPECT_EQ(all.size(), 1u);
      EXPECT_TRUE(all[0].Requires.empty());
    }
  }
}

TEST(MissingRequirements, AUserWhoIsNotAnAdministratorGetsThePageExceptForPackageInstallers) {
  for (const std::string action : {"ACTIONTOTAKE:3", "ACTIONTOTAKE:4"}) {
    sim::Profile profile = PrerequisiteComputer();
    profile.isAdministrator = false;
    std::vector<std::string> lines =
        Runtime({action, "IUNAME:RT2", "IUFILE:http://x/l", kHashLine, "RUNFILENOW:1",
                 "RUNFILE:rt.exe", "WEBPAGE:http://example.com/rt"});
    lines.insert(lines.begin(), "ALLOWNONADMIN:1");
    auto setup = RunPackage(profile, PrerequisitePackage(lines), [](SetupFixture& s) {
      ProvideUpdater(s);
      s.forms.Answer("frmMissingRequirement1: press cmdCancel");
    });
    EXPECT_EQ(Showed(*setup, "button cmdDownloadWebpage: Go to download webpage"),
              action == "ACTIONTOTAKE:3")
        << setup->Transcript();
    EXPECT_EQ(Showed(*setup, "button cmdDownloadInstall: Start Install"),
              action == "ACTIONTOTAKE:4")
        << setup->Transcript();
  }
}

// Installers that put a file in place when they run.
void ProvideInstaller(SetupFixture& s, const std::string& name, const std::string& installs) {
  s.computer.RegisterProgram(s.SetupFolder() + "\\" + name,
                             [installs](sim::Computer& c, const std::string&) {
                               if (!installs.empty()) c.AddFile(installs, "component");
                               return 0u;
                             });
}

std::size_t StartsOf(const SetupFixture& setup, const std::string& program) {
  std::size_t count = 0;
  for (const auto& started : setup.computer.StartedProcesses()) {
    if (started.programPath.ends_with(program)) ++count;
  }
  return count;
}

const char* kInstalledApp = "C:\\Program Files\\Test App 1.0\\app.exe";
const std::string kKeptLog = "C:\\install-log.txt";

sim::Profile Unattended() {
  return PrerequisiteComputer(sim::WindowsVersion::WindowsXP, sim::Bitness::Bits32,
                              "/UNATTENDED /LOG=" + kKeptLog);
}

TEST(MissingRequirements, PackageInstallersRunFirstInTheInstallationDependenciesBeforeThem) {
  const auto lines = Joined({
      Block("A", {"FILE:C:\\a.dll", "ACTIONTOTAKE:4", "RUNFILE:a.exe", "REQUIRES:B"}),
      Block("B", {"FILE:C:\\b.dll", "ACTIONTOTAKE:4", "RUNFILE:b.exe /quiet"}),
  });
  auto setup = RunPackage(Unattended(), PrerequisitePackage(lines), [](SetupFixture& s) {
    ProvideInstaller(s, "a.exe", "C:\\a.dll");
    ProvideInstaller(s, "b.exe", "C:\\b.dll");
  });
  const std::string log = setup->computer.FileContents(kKeptLog).value_or("(no log)");
  EXPECT_TRUE(setup->computer.Exists(kInstalledApp)) << log << setup->computer.DescribeFiles();
  const std::string expected[] = {
      " - BEGIN Preinstall Prerequisite installations\r\n",
      " - Running all .EXE's needed to install A\r\n",
      " - Running \"C:\\Setup\\b.exe\" /quiet\r\n",
      " - Success\r\n",
      " - Running \"C:\\Setup\\a.exe\"\r\n",
      " - Success\r\n",
      " - Now retrying A to see if it now exists.\r\n",
      " - Success on A - it was successfully installed and now exists.\r\n",
      " - END Preinstall Prerequisite installations\r\n",
  };
  std::size_t at = 0;
  for (const std::string& line : expected) {
    at = log.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << log;
  }
  EXPECT_EQ(log.find("install B"), std::string::npos) << log;
  EXPECT_EQ(StartsOf(*setup, "b.exe"), 1u);
}

TEST(MissingRequirements, APackageInstallerThatFailsEndsTheInstallationBeforeAnythingIsCopied) {
  struct Case {
    const char* name;
    std::string runFile;
    std::string notice;
    std::string verySilent;
  };
  const Case cases[] = {
      {"not started", "RUNFILE:absent.exe",
       "Error: The installation program \"C:\\Setup\\absent.exe\" could not be started. This was "
       "needed to install the A missing requirement. Because it could not run, this program can "
       "not be installed.",
       "A is required but has not been installed on this system. The included installation "
       "program could not be run.\r\n"},
      {"still missing", "RUNFILE:useless.exe",
       "Error: To install this program, your computer must have:\\nA",
       "A is required but has not been installed on this system. Installation from included "
       "installation program was attempted but was not successful.\r\n"},
  };
  for (const Case& c : cases) {
    const auto lines =
        Block("A", {"FILE:C:\\a.dll", "ACTIONTOTAKE:4", c.runFile, "WEBPAGE:http://example.com/a"});
    auto furnish = [](SetupFixture& s) {
      ProvideInstaller(s, "useless.exe", "");
      s.forms.Answer("frmWizard1: press cmdGoNext");
    };
    auto shown = RunPackage(PrerequisiteComputer(), PrerequisitePackage(lines), furnish);
    EXPECT_TRUE(Showed(*shown, c.notice)) << c.name << "\n" << shown->Transcript();
    EXPECT_FALSE(shown->computer.Exists(kInstalledApp)) << c.name;

    auto silent = RunPackage(Unattended(), PrerequisitePackage(lines), furnish);
    EXPECT_EQ(ReturnError(*silent), c.verySilent) << c.name;
    // The restore point the installation began is taken back.
    const auto& points = silent->computer.RestorePointRecords();
    ASSERT_FALSE(points.empty()) << c.name;
    EXPECT_NE(points.back().state, sim::RestorePointState::Open) << c.name;
    EXPECT_FALSE(silent->computer.Exists(kInstalledApp)) << c.name;
    const std::string log = silent->computer.FileContents(kKeptLog).value_or("(no log)");
    EXPECT_NE(log.find(" - ERROR: Because the prerequisite failed, the install cannot continue."),
              std::string::npos)
        << log;
    // Still missing, on a computer online: the download page opens as well,
    // but not in a run without windows.
    EXPECT_EQ(shown->computer.ShellExecutions().size(),
              std::string(c.name) == "still missing" ? 1u : 0u)
        << c.name;
    EXPECT_TRUE(silent->computer.ShellExecutions().empty()) << c.name;
  }
}

TEST(MissingRequirements, InstallersRunAtStartUpRunOnlyOnce) {
  auto setup =
      RunPackage(PrerequisiteComputer(),
                 PrerequisitePackage(Runtime({"ACTIONTOTAKE:4", "RUNFILE:rt.exe", "RUNFILENOW:1"})),
                 [](SetupFixture& s) {
                   ProvideInstaller(s, "rt.exe", kRuntimeDll);
                   s.forms.Answer("frmMissingRequirement1: press cmdDownloadInstall");
                   s.forms.Answer("frmWizard1: press cmdGoNext");
                   s.forms.Answer("frmWizard1: press cmdFinish");
                 });
  EXPECT_TRUE(Showed(*setup, "button cmdDownloadInstall: Start Install")) << setup->Transcript();
  EXPECT_TRUE(Showed(*setup,
                     "lblLine2: To start installation of this missing component, click "
                     "the button below."));
  EXPECT_TRUE(setup->computer.Exists(kInstalledApp)) << setup->Transcript();
  EXPECT_EQ(StartsOf(*setup, "rt.exe"), 1u);
}

TEST(MissingRequirements, AnInstallerThatDidNotHelpAtStartUpEndsTheRun) {
  auto setup =
      RunPackage(PrerequisiteComputer(),
                 PrerequisitePackage(Runtime({"ACTIONTOTAKE:4", "RUNFILE:rt.exe", "RUNFILENOW:1"})),
                 [](SetupFixture& s) { ProvideInstaller(s, "rt.exe", ""); });
  EXPECT_TRUE(Showed(*setup,
                     "ERROR: For some reason, the installation did not succeed or there "
                     "is some other problem.  Installation will now end."))
      << setup->Transcript();
  EXPECT_FALSE(ReachedTheWizard(*setup));
}

TEST(MissingRequirements, ADependencyThatIsRefusedRefusesThePackage) {
  const auto lines = Joined({
      Block("A",
            {"FILE:C:\\a.dll", "ACTIONTOTAKE:2", "WEBPAGE:http://example.com/a", "REQUIRES:b"}),
      Block("B", {"FILE:C:\\b.dll", "ACTIONTOTAKE:0"}),
  });
  auto setup = RunPackage(PrerequisiteComputer(), PrerequisitePackage(lines));
  EXPECT_TRUE(Showed(*setup, "Error: To install this program, your computer must have:\\nB"))
      << setup->Transcript();
  EXPECT_FALSE(Showed(*setup, "Missing Requirement"));
}

TEST(MissingRequirements, OnlyAComponentWhoseHashThePackageGivesIsDownloaded) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool page;          // the download page form
    std::string asked;  // what the updater is asked for; empty: it does not run
  };
  const Case cases[] = {
      {"no hash, a page", {"WEBPAGE:http://example.com/rt"}, true, ""},
      {"a hash", {kHashLine}, false, "/DL:RT2 /SHA256:" + kHash},
      {"on 64-bit Windows the 64-bit component's hash",
       {kHashLine, "IUNAME64:RT2x64", "SHA256X64:" + kHash64},
       false,
       "/DL:RT2x64 /SHA256:" + kHash64},
      {"on 64-bit Windows without the 64-bit component's hash",
       {kHashLine, "IUNAME64:RT2x64", "WEBPAGE:http://example.com/rt"},
       true,
       ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = {"ACTIONTOTAKE:3", "IUNAME:RT2", "IUFILE:http://x/l"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    const bool is64 = std::string(c.name).find("64-bit") != std::string::npos;
    auto setup =
        RunPackage(PrerequisiteComputer(sim::WindowsVersion::Windows7,
                                        is64 ? sim::Bitness::Bits64 : sim::Bitness::Bits32),
                   PrerequisitePackage(Runtime(lines)), [](SetupFixture& s) { ProvideUpdater(s); });
    EXPECT_EQ(Showed(*setup, "button cmdDownloadWebpage"), c.page) << c.name << "\n"
                                                                   << setup->Transcript();
    const std::vector<std::string> commands = UpdaterCommands(*setup);
    if (c.asked.empty()) {
      EXPECT_TRUE(commands.empty()) << c.name;
    } else {
      ASSERT_EQ(commands.size(), 1u) << c.name;
      EXPECT_TRUE(commands[0].ends_with(c.asked)) << commands[0];
    }
  }
  // Without a hash and without a page nothing can be done: the refusal.
  auto refused = RunPackage(
      PrerequisiteComputer(),
      PrerequisitePackage(Runtime({"ACTIONTOTAKE:3", "IUNAME:RT2", "IUFILE:http://x/l"})),
      [](SetupFixture& s) { ProvideUpdater(s); });
  EXPECT_TRUE(Showed(*refused, "Error: To install this program, your computer must have:"))
      << refused->Transcript();
}

TEST(MissingRequirements, TheUpdatersReasonIsShownAndLogged) {
  auto setup = RunPackage(
      PrerequisiteComputer(),
      PrerequisitePackage(Runtime({"ACTIONTOTAKE:3", "IUNAME:RT2", "IUFILE:http://x/l", kHashLine,
                                   "WEBPAGE:http://example.com/rt"})),
      [](SetupFixture& s) {
        const std::string returnFile = s.computer.folders().temp + "\\zebiu-ret1.dat";
        s.computer.AddFile(returnFile, "an earlier run's reason\r\n");
        s.computer.AddFile(s.SetupFolder() + "\\ZEBInternetUpdater.exe", kUpdaterBytes);
        s.computer.RegisterProgramByContents(
            kUpdaterBytes, [returnFile](sim::Computer& c, const std::string& commandLine) {
              // The updater finds the download does not match and deletes it.
              if (c.FileContents(returnFile)) return 1u;  // the stale file must be gone
              if (commandLine.find("/SHA256:") != std::string::npos) {
                c.AddFile(returnFile,
                          "The download of RT2 did not match its SHA-256 and was deleted.\r\n");
              }
              return 1u;
            });
      });
  EXPECT_TRUE(Showed(*setup, "The download of RT2 did not match its SHA-256 and was deleted."))
      << setup->Transcript();
  EXPECT_NE(AbortLog(*setup).find("Reason: The download of RT2 did not match its SHA-256 and was "
                                  "deleted.\r\n"),
            std::string::npos)
      << AbortLog(*setup);
  EXPECT_FALSE(setup->computer.Exists(setup->run.state.facts.TempFolder + "\\zebiu-ret1.dat"));
  ASSERT_EQ(setup->computer.ShellExecutions().size(), 1u);
  EXPECT_EQ(setup->computer.ShellExecutions()[0].file, "http://example.com/rt");
}

TEST(MissingRequirements, TheDialogSpeaksTheLanguageOfTheRun) {
  struct Case {
    const char* name;
    std::uint16_t language;
  };
  const Case cases[] = {{"German", 0x0407}, {"Japanese", 0x0411}, {"Russian", 0x0419}};
  for (const Case& c : cases) {
    for (bool install : {false, true}) {
      sim::Profile profile = PrerequisiteComputer();
      profile.systemLanguage = c.language;
      auto setup = RunPackage(
          profile,
          PrerequisitePackage(Runtime(
              install ? std::vector<std::string>{"ACTIONTOTAKE:4", "RUNFILE:rt.exe", "RUNFILENOW:1"}
                      : std::vector<std::string>{"ACTIONTOTAKE:2", "WEBPAGE:http://example.com"})),
          [](SetupFixture& s) { s.forms.Answer("frmMissingRequirement1: press cmdCancel"); });
      zeb::Run& run = setup->run;
      ASSERT_NE(run.state.LanguageBase, 100) << c.name;
      const std::string t = setup->Transcript();
      EXPECT_TRUE(Showed(*setup, "[frmMissingRequirement1] \"" + LoadText(run, 73) + "\""))
          << c.name << "\n"
          << t;
      EXPECT_TRUE(Showed(*setup, "label Label2: Test App - " + LoadText(run, 25))) << c.name;
      EXPECT_TRUE(Showed(*setup, "label lblLine1: " + LoadText(run, 74) + " Acme Runtime"));
      if (install) {
        // Japanese has no text of its own for starting the installers.
        const std::string line2 = TryLoadText(run, 86).value_or(LoadText(run, 77));
        EXPECT_TRUE(Showed(*setup, "label lblLine2: " + line2 + "\n")) << c.name << "\n" << t;
        EXPECT_TRUE(Showed(*setup, "button cmdDownloadInstall: " + LoadText(run, 10)))
            << c.name << "\n"
            << t;
        EXPECT_TRUE(Showed(*setup, "button cmdCancel: " + LoadText(run, 11))) << c.name;
      } else {
        EXPECT_TRUE(Showed(*setup, "label lblLine2: " + LoadText(run, 75))) << c.name << "\n" << t;
        EXPECT_TRUE(Showed(*setup, "button cmdCancel: " + LoadText(run, 28))) << c.name;
      }
    }
  }
}

TEST(MissingRequirements, AnInstallerThatCannotStartAtStartUpEndsTheRun) {
  auto setup = RunPackage(
      PrerequisiteComputer(),
      PrerequisitePackage(
          Runtime({"ACTIONTOTAKE:4", "RUNFILE:first.exe<RUN>absent.exe", "RUNFILENOW:1"})),
      [](SetupFixture& s) { ProvideInstaller(s, "first.exe", ""); });
  EXPECT_TRUE(Showed(*setup,
                     "Error: The installation program \"C:\\Setup\\absent.exe\" could not "
                     "be started. The component was not installed and thus this program "
                     "can not be installed."))
      << setup->Transcript();
  EXPECT_EQ(StartsOf(*setup, "first.exe"), 1u);
  EXPECT_FALSE(ReachedTheWizard(*setup));
}

}  // namespace
}  // namespace zeb
