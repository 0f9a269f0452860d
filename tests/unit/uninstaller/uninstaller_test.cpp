// The uninstaller's behaviour around the undoing itself: questions and
// notices, exit codes, the named mutex, files in use, running twice,
// restart-time registration, chained uninstallers and the extra files.
#include "uninstaller/uninstaller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/run_and_wait.h"
#include "engine/uninstall_information.h"
#include "engine/uninstaller_contract.h"
#include "platform/user_interface.h"
#include "uninstall_fixture.h"
#include "uninstaller/restart_registration.h"
#include "uninstaller/uninstaller_texts.h"
#include "../engine/engine_fixture.h"

namespace zeb::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using platform::RegistryRoot;
using uninstaller::kExitDeclined;
using uninstaller::kExitFailure;
using uninstaller::kExitSuccess;
using uninstaller::UninstallerMessage;
using uninstaller::UninstallerText;
namespace box = platform::message_box;

constexpr const char* kArpKey = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\Test App 1.0";

class Uninstaller : public ::testing::Test, public UninstallFixture {
 protected:
  // Installs app.exe and readme.txt into a new program folder, with one
  // registry value.
  void InstallApp(const std::function<void(RunState&)>& adjust = {}) {
    computer.AddFile(SetupFolder() + "\\readme.txt", "read me");
    Ready(Package({}, {"readme.txt<TO><PROGRAMFOLDER>\\readme.txt"},
                  SectionText("REGISTRY", {"CREATEKEY:HKEY_CURRENT_USER\\Software\\Co",
                                           "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Path<TO>x"})),
          adjust);
    ASSERT_TRUE(Install()) << Transcript();
    ASSERT_TRUE(computer.Exists(InProgram("app.exe")));
  }

  std::string InProgram(const std::string& name) const {
    return std::string(kProgramPath) + "\\" + name;
  }

  bool Installed() { return computer.Exists(InProgram("app.exe")); }
  bool ArpEntryExists() { return computer.RegistryKeyExists(RegistryRoot::LocalMachine, kArpKey); }

  // Answers every message box with `answer` and keeps the texts.
  void AnswerBoxes(int answer) {
    computer.SetMessageBoxResponder([answer](const sim::MessageBoxRecord&) { return answer; });
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : computer.MessageBoxes()) texts.push_back(shown.text);
    return texts;
  }
};

TEST_F(Uninstaller, AsksFirstAndChangesNothingWhenTheUserSaysNo) {
  InstallApp();
  ComputerSnapshot installed = Snapshot(computer);
  bool heldWhileAsking = false;
  computer.SetMessageBoxResponder([&](const sim::MessageBoxRecord&) {
    heldWhileAsking = computer.MutexExists(uninstaller::kUninstallerMutex);
    return box::IdNo;
  });
  EXPECT_EQ(Uninstall(""), kExitDeclined);
  ASSERT_EQ(computer.MessageBoxes().size(), 1u);
  EXPECT_EQ(computer.MessageBoxes()[0].text,
            "Are you sure you want to completely remove Test App and all of its components?");
  EXPECT_EQ(computer.MessageBoxes()[0].caption, "Test App - Uninstall");
  EXPECT_EQ(computer.MessageBoxes()[0].flags, box::YesNo | box::IconQuestion);
  EXPECT_TRUE(heldWhileAsking);
  EXPECT_FALSE(computer.MutexExists(uninstaller::kUninstallerMutex));
  EXPECT_THAT(ChangedSince(installed), IsEmpty());
}

TEST_F(Uninstaller, AsksAndTellsInTheLanguageOfTheInstallation) {
  const struct {
    std::int16_t languageBase;
    std::string question;
    std::string done;
  } cases[] = {
      {100, "Are you sure you want to completely remove Test App and all of its components?",
       "Test App was successfully removed from your computer."},
      {400, "Möchten Sie Test App und alle zugehörigen Komponenten wirklich vollständig entfernen?",
       "Test App wurde erfolgreich von Ihrem Computer entfernt."},
      {800, "Test App とそのすべてのコンポーネントを完全に削除してもよろしいですか?",
       "Test App はコンピューターから正常に削除されました。"},
      {1200, "Вы действительно хотите полностью удалить Test App и все его компоненты?",
       "Программа Test App успешно удалена с компьютера."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UninstallerMessage(c.languageBase, UninstallerText::Confirm, "Test App"), c.question);
    EXPECT_EQ(UninstallerMessage(c.languageBase, UninstallerText::Done, "Test App"), c.done);
  }
  // The language the installation recorded is the one the user sees.
  InstallApp([](RunState& state) { state.LanguageBase = 400; });
  AnswerBoxes(box::IdYes);
  EXPECT_EQ(Uninstall(""), kExitSuccess);
  EXPECT_THAT(BoxTexts(), ::testing::ElementsAre(cases[1].question, cases[1].done));
}

TEST_F(Uninstaller, EveryLanguageHasEveryText) {
  for (std::int16_t base = 100; base <= 1200; base += 100) {
    for (int text = 0; text <= static_cast<int>(UninstallerText::DefinitionUnreadable); ++text) {
      std::string message = UninstallerMessage(base, static_cast<UninstallerText>(text), "X");
      EXPECT_FALSE(message.empty()) << base << " " << text;
      EXPECT_EQ(message.find("%1"), std::string::npos) << base << " " << text;
      if (base > 100) {
        EXPECT_NE(message, UninstallerMessage(100, static_cast<UninstallerText>(text), "X"))
            << base << " " << text;
      }
    }
  }
}

TEST_F(Uninstaller, RemovesTheInstallationWhenTheUserSaysYesAndSaysSo) {
  InstallApp();
  AnswerBoxes(box::IdYes);
  EXPECT_EQ(Uninstall(""), kExitSuccess);
  EXPECT_FALSE(Installed());
  EXPECT_FALSE(ArpEntryExists());
  EXPECT_FALSE(computer.Exists(kProgramPath));
  ASSERT_EQ(computer.MessageBoxes().size(), 2u);
  EXPECT_EQ(computer.MessageBoxes()[1].text, "Test App was successfully removed from your computer.");
  EXPECT_EQ(computer.MessageBoxes()[1].flags, box::Ok | box::IconInformation);
}

TEST_F(Uninstaller, FailsWithExitCodeTwoWhenTheDefinitionFileCannotBeRead) {
  computer.AddFile("C:\\Data\\other.dat", "not an uninstall definition file\r\n");
  uninstaller::RegisterSimUninstaller(computer, "C:\\Data\\Uninstall.exe");
  const struct {
    std::string arguments;
    bool notice;
  } cases[] = {
      {"C:\\Program Files\\Test App\\ZEBun.dat", true},
      {"\"C:\\Program Files\\Test App\\ZEBun.dat\" /AUTO", true},
      {"C:\\Program Files\\Test App\\ZEBun.dat /AUTO /NS", false},
      {"C:\\Data\\other.dat /AUTO", true},
      {"", false},
  };
  for (const auto& c : cases) {
    const std::size_t boxes = computer.MessageBoxes().size();
    EXPECT_EQ(Start("C:\\Data\\Uninstall.exe", c.arguments), kExitFailure)
        << c.arguments;
    EXPECT_EQ(computer.MessageBoxes().size(), boxes + (c.notice ? 1 : 0)) << c.arguments;
    if (c.notice) {
      EXPECT_THAT(computer.MessageBoxes().back().text, HasSubstr("could not be read")) << c.arguments;
    }
  }
}

TEST_F(Uninstaller, AChangeThatCannotBeUndoneIsExitCodeTwoAndTheRestIsStillUndone) {
  InstallApp();
  computer.DenyRegistryKey(RegistryRoot::CurrentUser, "Software\\Co");
  EXPECT_EQ(Uninstall(" /AUTO"), kExitFailure);
  EXPECT_FALSE(Installed());
  EXPECT_FALSE(ArpEntryExists());
  EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("Some parts of Test App could not be removed."));
}

TEST_F(Uninstaller, ASecondUninstallerRefusesWhenAskingAndWaitsWhenAutomatic) {
  InstallApp();
  ComputerSnapshot installed = Snapshot(computer);

  // Asked for by the user: refused at once, with a clear notice.
  computer.HoldMutexElsewhere(uninstaller::kUninstallerMutex);
  EXPECT_EQ(Uninstall(""), kExitFailure);
  EXPECT_THAT(BoxTexts(), ::testing::ElementsAre(
                              "Another uninstallation is running. Please wait until it has "
                              "finished, then try again."));
  EXPECT_THAT(ChangedSince(installed), IsEmpty());

  // Automatic, and the other one never ends: it gives up after waiting.
  EXPECT_EQ(Uninstall(" /AUTO /NS"), kExitFailure);
  EXPECT_THAT(ChangedSince(installed), IsEmpty());

  // Automatic, and the other one ends in a while: it waits, then works.
  computer.ReleaseMutexElsewhere(uninstaller::kUninstallerMutex);
  computer.HoldMutexElsewhere(uninstaller::kUninstallerMutex, computer.clock().TickCount() + 5000);
  EXPECT_EQ(Uninstall(" /AUTO /NS"), kExitSuccess);
  EXPECT_FALSE(Installed());
}

TEST_F(Uninstaller, AFileInUseGoesAtTheNextRestartAndIsReported) {
  InstallApp();
  computer.SetFileInUse(InProgram("app.exe"));
  EXPECT_EQ(Uninstall(" /AUTO"), kExitSuccess);
  EXPECT_TRUE(Installed());
  EXPECT_FALSE(computer.Exists(InProgram("readme.txt")));
  EXPECT_FALSE(ArpEntryExists());
  ASSERT_EQ(computer.MessageBoxes().size(), 1u);
  EXPECT_THAT(computer.MessageBoxes()[0].text,
              HasSubstr("Some files were in use and will be removed when you restart Windows:\r\n" +
                        InProgram("app.exe")));

  computer.Restart();
  EXPECT_FALSE(Installed());
  EXPECT_FALSE(computer.Exists(kProgramPath));
}

TEST(UninstallFiles, AFileInUseOnWindows98GoesThroughWinInit) {
  UninstallFixture setup(sim::MakeProfile(sim::WindowsVersion::Windows98));
  setup.Ready(Package({}, {}));
  ASSERT_TRUE(setup.Install());
  const std::string app = std::string(kProgramPath) + "\\app.exe";
  setup.computer.SetFileInUse(app);
  EXPECT_EQ(setup.Uninstall(" /AUTO /NS"), kExitSuccess);
  EXPECT_THAT(setup.computer.FileContents("C:\\WINDOWS\\WININIT.INI").value_or(""),
              HasSubstr("[Rename]\r\nNUL="));
  setup.computer.Restart();
  EXPECT_FALSE(setup.computer.Exists(app));
}

TEST_F(Uninstaller, RunningTwiceDoesNoHarm) {
  InstallApp();
  EXPECT_EQ(Uninstall(" /AUTO /NS"), kExitSuccess);
  ComputerSnapshot removed = Snapshot(computer);
  // The uninstaller is gone with the program; a copy of it left elsewhere
  // finds no definition file.
  uninstaller::RegisterSimUninstaller(computer, "C:\\Data\\Uninstall.exe");
  EXPECT_EQ(Start("C:\\Data\\Uninstall.exe", DefinitionPath() + " /AUTO /NS"), kExitFailure);
  std::vector<std::string> changed = ChangedSince(removed);
  EXPECT_THAT(changed, ::testing::Each(HasSubstr("C:\\Data\\")));  // the copy itself
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(Uninstaller, KeepsTheRegistryWhenToldTo) {
  InstallApp();
  EXPECT_EQ(Uninstall(" /AUTO /NS /NR"), kExitSuccess);
  EXPECT_FALSE(Installed());
  EXPECT_TRUE(ArpEntryExists());
  EXPECT_TRUE(computer.RegistryValueAt(RegistryRoot::CurrentUser, "Software\\Co", "Path").has_value());
}

TEST_F(Uninstaller, LeavesItsOwnFileAndFolderToTheSelfRemoval) {
  struct Recorder final : uninstaller::SelfRemoval {
    void RemoveAfterExit(const std::string& program, const std::vector<std::string>& folders) override {
      calls.push_back({program, folders});
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
  } recorder;
  InstallApp();
  const std::string uninstallerPath = UninstallFixture::Uninstaller();
  std::uint32_t code = uninstaller::RunUninstaller(computer, forms, uninstallerPath,
                                                   DefinitionPath() + " /AUTO", recorder);
  EXPECT_EQ(code, kExitSuccess);
  EXPECT_TRUE(computer.Exists(uninstallerPath));
  EXPECT_FALSE(Installed());
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0].first, uninstallerPath);
  EXPECT_THAT(recorder.calls[0].second, ::testing::ElementsAre(kProgramPath));
}

TEST_F(Uninstaller, RemovesAnEarlierVersionThroughItsStoredUninstallString) {
  InstallApp();
  auto stored = computer.RegistryValueAt(RegistryRoot::LocalMachine, kArpKey, "UninstallString");
  ASSERT_TRUE(stored.has_value());
  ASSERT_THAT(stored->data, HasSubstr(" C:\\Program Files\\Test App\\ZEBun.dat"));  // unquoted
  EXPECT_TRUE(RunAndWait(run, EarlierVersionRemovalCommand(stored->data, false)));
  EXPECT_EQ(run.state.LastExitCode, 0);
  EXPECT_FALSE(Installed());
  EXPECT_FALSE(ArpEntryExists());
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(Uninstaller, RunsTheChainedUninstallersFirst) {
  InstallApp();
  // A patch of the program, with its own definition file and uninstaller,
  // chained into the program's file the way a patch installation does.
  const std::string patchFile = InProgram("patch.txt");
  const std::string patchDefinition = InProgram("ZEBun1.dat");
  const std::string patchUninstaller = InProgram("Uninstall-Patch.exe");
  computer.AddFile(patchFile, "patched");
  computer.AddFile(patchUninstaller, uninstaller::kSimUninstallerBytes);
  computer.AddFile(patchDefinition,
                   "<PROGRAMINFO>\r\nNAME:Test App Patch\r\n</PROGRAMINFO>\r\n<UNINSTALLFILES>\r\n" +
                       patchFile + "\r\n" + patchUninstaller + "\r\n</UNINSTALLFILES>\r\n");
  std::string definition = computer.FileContents(DefinitionPath()).value();
  definition += "<RUNPROGRAMS>\r\n" + PatchChainingCommand(patchUninstaller, patchDefinition) +
                "\r\n</RUNPROGRAMS>\r\n";
  computer.AddFile(DefinitionPath(), definition);

  EXPECT_EQ(Uninstall(" /AUTO /NS"), kExitSuccess);
  EXPECT_FALSE(computer.Exists(patchFile));
  EXPECT_FALSE(computer.Exists(patchDefinition));
  EXPECT_FALSE(Installed());
  EXPECT_FALSE(computer.Exists(kProgramPath));
  bool patchRan = false;
  for (const auto& started : computer.StartedProcesses()) {
    if (started.programPath == patchUninstaller) patchRan = started.exitCode == kExitSuccess;
  }
  EXPECT_TRUE(patchRan);
}

TEST_F(Uninstaller, KeepsOrAsksAboutFilesTheUserAdded) {
  const struct {
    const char* name;
    bool autoKeep;
    std::string switches;
    int answer;
    bool asked;
    bool kept;
  } cases[] = {
      {"kept without asking", true, "", box::IdYes, false, true},
      {"asked, keep", false, "", box::IdNo, true, true},
      {"asked, delete", false, "", box::IdYes, true, false},
      {"automatic keeps", false, " /AUTO", box::IdYes, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UninstallFixture setup;
    setup.computer.AddFile(setup.SetupFolder() + "\\readme.txt", "read me");
    setup.Ready(Package({}, {"readme.txt<TO><PROGRAMFOLDER>\\docs\\readme.txt"}),
                [&](RunState& state) {
                  state.settings.miscellaneous.AutoKeepExtraFiles = c.autoKeep ? 1 : 0;
                });
    ASSERT_TRUE(setup.Install());
    const std::string added = std::string(kProgramPath) + "\\docs\\mine.txt";
    setup.computer.AddFile(added, "the user's");
    setup.computer.SetMessageBoxResponder([&](const sim::MessageBoxRecord& shown) {
      return shown.text.find("still contains") != std::string::npos ? c.answer : box::IdYes;
    });

    EXPECT_EQ(setup.Uninstall(c.switches), kExitSuccess);
    bool asked = false;
    for (const auto& shown : setup.computer.MessageBoxes()) {
      if (shown.text == "The folder " + std::string(kProgramPath) +
                            " still contains files that were not installed by this program. Do "
                            "you want to delete them too?") {
        asked = true;
      }
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(setup.computer.Exists(added), c.kept);
    EXPECT_EQ(setup.computer.Exists(kProgramPath), c.kept);
    EXPECT_FALSE(setup.computer.Exists(std::string(kProgramPath) + "\\docs\\readme.txt"));
  }
}

TEST_F(Uninstaller, RegistersASystemFileInUseAfterTheRestart) {
  computer.AddFile(SetupFolder() + "\\shared.dll", "new");
  computer.SetVersionInfo(SetupFolder() + "\\shared.dll", Version(2, 0, 0, 0));
  const std::string system = computer.folders().system + "\\shared.dll";
  computer.AddFile(system, "old");
  computer.SetVersionInfo(system, Version(1, 0, 0, 0));
  Ready(Package({}, {"shared.dll<TO>" + computer.folders().system + "\\shared.dll"}));
  computer.SetFileInUse(system);
  ASSERT_TRUE(Install()) << Transcript();
  const std::string list = InProgram(uninstaller::kRegistrationListName);
  ASSERT_TRUE(computer.Exists(list));

  computer.Restart();
  EXPECT_EQ(computer.FileContents(system), "new");
  EXPECT_FALSE(computer.Exists(list));
  bool registered = false;
  for (const auto& call : computer.RegistrationCalls()) {
    registered = registered || (call.libraryPath == system && call.registerServer);
  }
  EXPECT_TRUE(registered);
}

TEST(RegisterListedSystemFiles, RegistersBothKindsThenRemovesTheList) {
  UninstallFixture setup(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64));
  const std::string folder = "C:\\Program Files\\Test App";
  const std::string native = setup.computer.folders().system + "\\native.dll";
  const std::string wow = setup.computer.folders().systemWow64 + "\\old32.dll";
  setup.computer.AddFile(native, "MZ 64");
  setup.computer.AddFile(wow, "MZ 32");
  setup.computer.AddFile(folder + "\\ZEBregisf.dat",
                         "<64BIT>C:\\Windows\\system32\\native.dll\r\nC:\\Windows\\system32\\old32.dll\r\n");
  uninstaller::RegisterSimUninstaller(setup.computer, folder + "\\Uninstall.exe");

  EXPECT_EQ(setup.Start(folder + "\\Uninstall.exe", "/PROCREG:" + folder), kExitSuccess);
  EXPECT_FALSE(setup.computer.Exists(folder + "\\ZEBregisf.dat"));
  std::vector<std::string> started;
  for (const auto& process : setup.computer.StartedProcesses()) started.push_back(process.commandLine);
  EXPECT_THAT(started, ::testing::Contains(HasSubstr("regsvr32.exe\" /s \"C:\\Windows\\system32\\native.dll\"")));
  bool registered32 = false;
  for (const auto& call : setup.computer.RegistrationCalls()) registered32 = registered32 || call.libraryPath == wow;
  EXPECT_TRUE(registered32);
}

TEST_F(Uninstaller, RefreshesTheShellAndOpensOnlyAWebAddressForAUser) {
  const struct {
    std::string url;
    std::string switches;
    std::string opened;  // empty: nothing opened
  } cases[] = {
      {"www.example.com/bye", "", "http://www.example.com/bye"},
      {"https://example.com/bye", "", "https://example.com/bye"},
      {"https://example.com/bye", " /AUTO", ""},
      {"C:\\Windows\\system32\\calc.exe", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url + c.switches);
    UninstallFixture setup;
    setup.Ready(Package({}, {}), [&](RunState& state) {
      state.settings.miscellaneous.OpenUrlOnUninstall = c.url;
      state.settings.miscellaneous.UninstallShellRefresh = 1;
    });
    ASSERT_TRUE(setup.Install());
    setup.computer.SetMessageBoxResponder([](const sim::MessageBoxRecord&) { return box::IdYes; });
    const std::size_t notifications = setup.computer.ShellNotifications().size();
    EXPECT_EQ(setup.Uninstall(c.switches), kExitSuccess);
    std::vector<std::string> opened;
    for (const auto& execution : setup.computer.ShellExecutions()) opened.push_back(execution.file);
    EXPECT_EQ(opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
    EXPECT_EQ(setup.computer.ShellNotifications().size(), notifications + 1);
  }
}

}  // namespace
}  // namespace zeb::testing

namespace zeb::testing {
namespace {

TEST_F(Uninstaller, AMissingFileOrKeyIsNoError) {
  InstallApp();
  (void)computer.files().DeleteFile(InProgram("readme.txt"));
  (void)computer.registry().DeleteValue(RegistryRoot::CurrentUser, "Software\\Co", "Path",
                                        platform::registry_access::Write);
  (void)computer.registry().DeleteKey(RegistryRoot::CurrentUser, "Software\\Co",
                                      platform::registry_access::Write);
  EXPECT_EQ(Uninstall(" /AUTO"), kExitSuccess);
  EXPECT_FALSE(Installed());
  EXPECT_FALSE(computer.Exists(kProgramPath));
  EXPECT_THAT(BoxTexts(), IsEmpty());
}

TEST_F(Uninstaller, RemovesTheFoldersTheInterfaceMadeWhenEmpty) {
  const std::string programs = computer.folders().allUsersProfile + "\\Start Menu\\Programs";
  const std::string group = programs + "\\Co\\Test App";
  computer.AddFolder(kProgramPath);
  computer.AddFolder(group);
  computer.AddFile(programs + "\\Co\\Other.lnk", "another program's link");
  InstallApp([&](RunState& state) {
    run.destination.ProgramPathMade = true;
    state.journal.CreatedProgramFolders = {group, programs + "\\Co"};
  });
  const std::string definition = computer.FileContents(DefinitionPath()).value_or("");
  ASSERT_THAT(definition, HasSubstr("REMPROGFOLDER:1\r\n"));
  ASSERT_THAT(definition, HasSubstr("<REMOVEPROGRAMFOLDERS>\r\n" + group + "\r\n"));

  EXPECT_EQ(Uninstall(" /AUTO"), kExitSuccess);
  EXPECT_FALSE(computer.Exists(kProgramPath));
  EXPECT_FALSE(computer.Exists(group));
  EXPECT_TRUE(computer.Exists(programs + "\\Co\\Other.lnk"));
}

TEST(UninstallFiles, TheSystemFolderMarkersChooseThe32Or64BitFolder) {
  UninstallFixture setup(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64));
  const std::string native = setup.computer.folders().system;
  const std::string wow = setup.computer.folders().systemWow64;
  for (const std::string& folder : {native, wow}) {
    setup.computer.AddFile(folder + "\\helper64.dll", "x");
    setup.computer.AddFile(folder + "\\helper32.dll", "x");
  }
  setup.Ready(Package({}, {}, SectionText("UNINSTALLFILES", {"<SYSTEMFOLDER64BIT>\\helper64.dll",
                                                             "<SYSTEMFOLDER32BIT>\\helper32.dll"})));
  ASSERT_TRUE(setup.Install());
  const std::string definition = setup.computer.FileContents(setup.DefinitionPath()).value_or("");
  ASSERT_THAT(definition, HasSubstr("\\helper64.dll<64BIT>\r\n"));
  ASSERT_THAT(definition, HasSubstr("\\helper32.dll<32BIT>\r\n"));
  EXPECT_EQ(setup.Uninstall(" /AUTO"), kExitSuccess);
  EXPECT_FALSE(setup.computer.Exists(native + "\\helper64.dll"));
  EXPECT_FALSE(setup.computer.Exists(wow + "\\helper32.dll"));
  EXPECT_TRUE(setup.computer.Exists(wow + "\\helper64.dll"));
  EXPECT_TRUE(setup.computer.Exists(native + "\\helper32.dll"));
}

}  // namespace
}  // namespace zeb::testing
