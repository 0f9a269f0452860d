// Upgrades on the simulated computer, as a user meets them: version 1.0 is
// installed through the classic window, then the setup program of version
// 1.1 runs very silently beside another package folder, removes 1.0 with its
// own uninstaller and carries the user's files over.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/run.h"
#include "engine/uninstaller_contract.h"
#include "forms/headless/headless_backend.h"
#include "platform/mutexes.h"
#include "platform/sim/computer.h"
#include "resources/sim_string_table.h"
#include "setup_fixture.h"
#include "startup/start_up.h"
#include "uninstall_fixture.h"
#include "uninstaller/sim/sim_uninstaller.h"

namespace zeb::testing {
namespace {

using platform::RegistryRoot;

constexpr const char* kFirstPackage = "C:\\Packages\\App 1.0";
constexpr const char* kUpgradePackage = "C:\\Packages\\App 1.1";
constexpr const char* kFolder = "C:\\Program Files\\Test App";
constexpr const char* kArpKey = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\";
const std::string kUsersData = "user's data " + std::string(100000, '.');

std::string InFolder(const std::string& name) { return std::string(kFolder) + "\\" + name; }

// A package of "Test App": its version, extra <PROGRAMINFO> lines, copy
// lines (each source made in the package folder) and further sections.
struct PackageText {
  std::string version;
  std::vector<std::string> programInfo;
  std::vector<std::string> copyLines;
  std::string sections;
};

std::string DefinitionOf(const PackageText& package) {
  std::string text = "<PROGRAMINFO>\r\nNAME:Test App\r\nVERSION:" + package.version +
                     "\r\nINITIALFOLDER:Test App\r\n";
  for (const std::string& line : package.programInfo) text += line + "\r\n";
  text += "</PROGRAMINFO>\r\n<GUI>\r\nGUITYPE:CLASSIC\r\n</GUI>\r\n<INSTALL>\r\n";
  for (const std::string& line : package.copyLines) text += line + "\r\n";
  return text + "</INSTALL>\r\n" + package.sections;
}

std::string Section(const std::string& name, const std::vector<std::string>& lines) {
  std::string text = "<" + name + ">\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text + "</" + name + ">\r\n";
}

// Version 1.1, an upgrade of 1.0, with its own lines.
PackageText Upgrade(std::vector<std::string> programInfo = {}, std::string sections = {},
                    std::vector<std::string> copyLines = {"app.exe<TO><PROGRAMFOLDER>\\app.exe"}) {
  programInfo.insert(programInfo.begin(), {"TYPE:APPWITHUPGRADE", "UPGRADETHIS:Test App 1.0"});
  return {"1.1", std::move(programInfo), std::move(copyLines), std::move(sections)};
}

// A simulated computer on which setup programs of packages are started.
class UpgradeComputer {
 public:
  UpgradeComputer() {
    resources::LoadStringTable(computer);
    uninstaller::InstallSimUninstaller(computer);
    forms.SetAgent(user);
  }

  // Setup.exe of the package folder started with the arguments; its exit
  // code. The package's files are made there first.
  std::uint32_t RunSetup(const std::string& packageFolder, const PackageText& package,
                         const std::string& arguments,
                         const std::vector<std::string>& answers = {}) {
    computer.AddFile(packageFolder + "\\ZEBset.dat", DefinitionOf(package));
    computer.AddFile(packageFolder + "\\app.exe", "app " + package.version);
    for (const std::string& line : package.copyLines) {
      const std::size_t to = line.find("<TO>");
      const std::string source = line.substr(0, to);
      if (to != std::string::npos && source.find("*.") == std::string::npos &&
          source != "app.exe" && !source.starts_with("missing")) {
        computer.AddFile(packageFolder + "\\" + source, source + " " + package.version);
      }
    }
    for (const std::string& answer : answers) forms.Answer(answer);
    const std::string program = packageFolder + "\\Setup.exe";
    computer.RegisterProgram(program, [this](sim::Computer& c, const std::string&) {
      Run run(c, forms);
      StartSetup(run);
      return 0u;
    });
    auto process =
        computer.processes().StartProcess("\"" + program + "\" " + arguments, packageFolder, 1);
    EXPECT_TRUE(process.ok());
    if (!process) return 0xFFFFFFFF;
    return computer.processes().GetExitCode(*process).value_or(0xFFFFFFFF);
  }

  // Version 1.0 through the classic window: app.exe and a settings file of
  // its own (listed for removal), installed into kFolder; the user then
  // saves a file of their own there.
  void InstallFirstVersion(std::vector<std::string> copyLines = {}) {
    copyLines.insert(copyLines.begin(), {"app.exe<TO><PROGRAMFOLDER>\\app.exe",
                                         "settings.ini<TO><PROGRAMFOLDER>\\settings.ini",
                                         "old.txt<TO><PROGRAMFOLDER>\\old.txt"});
    RunSetup(kFirstPackage, {"1.0", {}, copyLines, ""}, "", {"Install: press Command1"});
    ASSERT_TRUE(computer.Exists(InFolder("app.exe"))) << forms.transcript().Format();
    computer.AddFile(InFolder("settings.ini"), "user's settings");
    computer.AddFile(InFolder("mine.dat"), kUsersData);
  }

  // The uninstaller the Add/Remove Programs entry of the version names.
  std::string UninstallerOf(const std::string& version) const {
    auto command =
        computer.RegistryValueAt(RegistryRoot::LocalMachine,
                                 std::string(kArpKey) + "Test App " + version, "UninstallString");
    return command ? SplitUninstallCommand(command->data).uninstaller : std::string();
  }

  std::string ReturnError() const {
    return computer.FileContents(Temp("zebreturnerror.dat")).value_or("<none>");
  }
  std::string Temp(const std::string& name) const { return computer.folders().temp + "\\" + name; }
  bool Registered(const std::string& name) const {
    return computer.RegistryKeyExists(RegistryRoot::LocalMachine, std::string(kArpKey) + name);
  }
  std::string Contents(const std::string& path) const {
    return computer.FileContents(path).value_or("<none>");
  }
  // The installed version's uninstaller, run the way Add/Remove Programs runs it.
  std::uint32_t UninstallCurrent() {
    auto command = computer.RegistryValueAt(
        RegistryRoot::LocalMachine, std::string(kArpKey) + "Test App 1.1", "UninstallString");
    EXPECT_TRUE(command.has_value());
    if (!command) return 0xFFFFFFFF;
    auto process = computer.processes().StartProcess(command->data + " /AUTO", "", 1);
    return process ? computer.processes().GetExitCode(*process).value_or(0xFFFFFFFF) : 0xFFFFFFFF;
  }

  sim::Computer computer{sim::MakeProfile(sim::WindowsVersion::WindowsXP)};
  toolkit::headless::HeadlessBackend forms;
  TestUser user{forms.script()};
};

TEST(Upgrades, ReplaceTheEarlierVersionAndCarryTheUsersFilesOver) {
  UpgradeComputer t;
  t.InstallFirstVersion();
  // 1.1 brings a settings file of its own; the user's replaces it.
  const PackageText upgrade = Upgrade(
      {},
      Section("UPGRADEFILES", {"settings.ini<TO>settings.ini", "mine.dat<TO>mine.dat",
                               "never-made.txt<TO>never-made.txt"}),
      {"app.exe<TO><PROGRAMFOLDER>\\app.exe", "settings.ini<TO><PROGRAMFOLDER>\\settings.ini"});
  EXPECT_EQ(t.RunSetup(kUpgradePackage, upgrade, "/VERYSILENT"), 0u);
  EXPECT_EQ(t.ReturnError(), "<none>") << t.forms.transcript().Format();

  EXPECT_EQ(t.Contents(InFolder("app.exe")), "app 1.1");
  EXPECT_EQ(t.Contents(InFolder("settings.ini")), "user's settings");
  EXPECT_TRUE(t.Contents(InFolder("mine.dat")) == kUsersData);
  // What 1.1 no longer installs went with 1.0.
  EXPECT_FALSE(t.computer.Exists(InFolder("old.txt")));
  EXPECT_FALSE(t.Registered("Test App 1.0"));
  EXPECT_TRUE(t.Registered("Test App 1.1"));
  for (const char* left : {"ZEBUpgradeTemp", "zebun-cf.dat", "zebun-aff-1.dat"}) {
    EXPECT_FALSE(t.computer.Exists(t.Temp(left))) << left;
  }

  // 1.0's own settings file is removed with 1.1; the user's file was never
  // an installed file and stays.
  EXPECT_EQ(t.UninstallCurrent(), 0u);
  EXPECT_FALSE(t.computer.Exists(InFolder("settings.ini")));
  EXPECT_TRUE(t.Contents(InFolder("mine.dat")) == kUsersData);
  EXPECT_FALSE(t.computer.Exists(InFolder("app.exe")));
}

// The earlier version's patches named by SETINSTALLEDPATCHIFEXIST: are
// recorded for the new one too.
TEST(Upgrades, AnUpgradeIntoAnotherFolderCarriesPatternsAndPatchRecords) {
  UpgradeComputer t;
  t.InstallFirstVersion();
  t.computer.AddFile(InFolder("data\\a.txt"), "a");
  t.computer.AddFile(InFolder("data\\deep\\b.txt"), "b");
  t.computer.AddFile(InFolder("data\\deep\\skip.bin"), "not a text");
  t.computer.AddFile(InFolder("zebpatch.dat"), "Fix 1/*\\ 1.0\r\n");
  PackageText upgrade =
      Upgrade({"INITIALFOLDER:Test App 2"},
              Section("UPGRADEFILES", {"data\\*.txt <RECURSIVE> <TO> data\\"}) +
                  Section("MISCELLANEOUS", {"SETINSTALLEDPATCHIFEXIST:Fix 1, Fix 2"}));
  upgrade.programInfo.push_back("UPGRADEFOLDERMODE:1");
  EXPECT_EQ(t.RunSetup(kUpgradePackage, upgrade, "/VERYSILENT"), 0u);
  const std::string target = "C:\\Program Files\\Test App 2";
  EXPECT_EQ(t.ReturnError(), "<none>");
  EXPECT_EQ(t.Contents(target + "\\data\\a.txt"), "a");
  EXPECT_EQ(t.Contents(target + "\\data\\deep\\b.txt"), "b");
  EXPECT_FALSE(t.computer.Exists(target + "\\data\\deep\\skip.bin"));
  EXPECT_FALSE(t.computer.Exists(InFolder("data\\a.txt")));
  EXPECT_FALSE(t.computer.Exists(InFolder("app.exe")));
  EXPECT_EQ(t.Contents(target + "\\zebpatch.dat"), "Fix 1/*\\\r\n");
}

// Whatever stops an upgrade before the new files are in place, the user's
// files are where they were.
TEST(Upgrades, AStoppedUpgradeLeavesTheUsersFilesWhereTheyWere) {
  struct Case {
    const char* name;
    std::function<void(UpgradeComputer&)> prepare;
    std::vector<std::string> copyLines;
    std::string returnError;
    bool earlierStays;
  };
  const std::vector<std::string> plain = {"app.exe<TO><PROGRAMFOLDER>\\app.exe"};
  const Case cases[] = {
      {"the earlier uninstaller fails",
       [](UpgradeComputer& t) {
         t.computer.RegisterProgram(t.UninstallerOf("1.0"),
                                    [](sim::Computer&, const std::string&) { return 2u; });
       },
       plain, "The OLD version of the program WAS FOUND, but could NOT be removed.\r\n", true},
      {"the earlier uninstaller cannot be started",
       [](UpgradeComputer& t) {
         t.computer.SetRegistryValue(
             RegistryRoot::LocalMachine, std::string(kArpKey) + "Test App 1.0", "UninstallString",
             platform::RegistryValue::String(InFolder("Gone.exe") + " " + InFolder("ZEBun.dat")));
       },
       plain, "The OLD version of the program WAS FOUND, but could NOT be removed.\r\n", true},
      {"the earlier removal never lets go of its mutex",
       [](UpgradeComputer& t) {
         t.computer.RegisterProgram(t.UninstallerOf("1.0"),
                                    [](sim::Computer&, const std::string&) { return 0u; });
         ASSERT_TRUE(t.computer.mutexes().CreateMutex("ZEBUNINSTALL", true).ok());
       },
       plain,
       "The OLD version of the program WAS FOUND, but its removal did not finish in time.\r\n",
       true},
      {"a file to carry over cannot be saved",
       [](UpgradeComputer& t) { t.computer.SetFreeSpace('C', 20000); }, plain,
       "The files this upgrade carries over from the OLD version could not be saved.\r\n", true},
      {"the new version's files fail after the earlier one was removed",
       {},
       {"ERRORGENERATE:1", "app.exe<TO><PROGRAMFOLDER>\\app.exe",
        "missing.bin<TO><PROGRAMFOLDER>\\x"},
       "An error occurred while trying to install.\r\n",
       false},
  };
  for (const Case& c : cases) {
    UpgradeComputer t;
    t.InstallFirstVersion();
    if (c.prepare) c.prepare(t);
    PackageText upgrade = Upgrade(
        {}, Section("UPGRADEFILES", {"settings.ini<TO>settings.ini", "mine.dat<TO>mine.dat"}),
        c.copyLines);
    t.RunSetup(kUpgradePackage, upgrade, "/VERYSILENT");
    EXPECT_EQ(t.ReturnError(), c.returnError) << c.name;
    EXPECT_EQ(t.Contents(InFolder("settings.ini")), "user's settings") << c.name;
    EXPECT_TRUE(t.Contents(InFolder("mine.dat")) == kUsersData) << c.name;
    EXPECT_EQ(t.Contents(InFolder("app.exe")), c.earlierStays ? "app 1.0" : "<none>") << c.name;
    EXPECT_EQ(t.Registered("Test App 1.0"), c.earlierStays) << c.name;
    EXPECT_FALSE(t.Registered("Test App 1.1")) << c.name;
  }
}

TEST(Upgrades, LeavingTheEarlierVersionCopiesInsteadOfMoving) {
  UpgradeComputer t;
  t.InstallFirstVersion();
  PackageText upgrade = Upgrade({"UPGRADELEAVEOLD:1", "INITIALFOLDER:Test App 2"},
                                Section("UPGRADEFILES", {"mine.dat<TO>mine.dat"}));
  EXPECT_EQ(t.RunSetup(kUpgradePackage, upgrade, "/VERYSILENT"), 0u);
  EXPECT_TRUE(t.Contents("C:\\Program Files\\Test App 2\\mine.dat") == kUsersData);
  EXPECT_TRUE(t.Contents(InFolder("mine.dat")) == kUsersData);
  EXPECT_EQ(t.Contents(InFolder("app.exe")), "app 1.0");
  EXPECT_TRUE(t.Registered("Test App 1.0"));
}

TEST(Upgrades, KeepingTheEarlierRegistryLinesHandsThemToTheNewUninstaller) {
  UpgradeComputer t;
  PackageText first{
      "1.0",
      {},
      {"app.exe<TO><PROGRAMFOLDER>\\app.exe"},
      Section("REGISTRY", {"CREATEKEY:HKEY_CURRENT_USER\\Software\\Test App",
                           "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Test App<VALUE>Kept<TO>1"})};
  t.RunSetup(kFirstPackage, first, "", {"Install: press Command1"});
  ASSERT_TRUE(t.computer.RegistryValueAt(RegistryRoot::CurrentUser, "Software\\Test App", "Kept"));
  EXPECT_EQ(t.RunSetup(kUpgradePackage, Upgrade({"UPGRADELEAVEOLDREGISTRY:1"}), "/VERYSILENT"), 0u);
  // The earlier uninstaller left the value and its key (but not its Add/Remove
  // Programs entry); the new one removes them.
  EXPECT_TRUE(t.computer.RegistryValueAt(RegistryRoot::CurrentUser, "Software\\Test App", "Kept"));
  EXPECT_FALSE(t.Registered("Test App 1.0"));
  EXPECT_EQ(t.UninstallCurrent(), 0u);
  EXPECT_FALSE(t.computer.RegistryKeyExists(RegistryRoot::CurrentUser, "Software\\Test App"));
}

}  // namespace
}  // namespace zeb::testing
