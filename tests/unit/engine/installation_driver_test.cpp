// Whole installations through RunInstallation on the simulated computer,
// and the decisions the driver owns between the phases.
#include "engine/installation_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/run_folder.h"
#include "engine/file_copy.h"
#include "engine/uninstall_information.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "registry_fixture.h"

namespace zeb::testing {
namespace {

using ::testing::IsSubsetOf;
using platform::RegistryRoot;

constexpr const char* kUninstallerBytes = "MZ uninstaller";

class Installation : public ::testing::Test, public RegistryFixture {
 protected:
  explicit Installation(sim::Profile profile = sim::MakeProfile(sim::WindowsVersion::WindowsXP))
      : RegistryFixture(std::move(profile)) {}

  // Parses the package and chooses the folder as the interface leaves it
  // when the user confirms; the driver does the rest.
  RunState& Ready(const std::string& definition = MinimalDefinition(),
                  const std::function<void(RunState&)>& adjust = {}) {
    run.state.SetupFolder = SetupFolder();
    Parse(definition);
    RunState& state = run.state;
    state.facts.TempFolder = "C:\\WINDOWS\\TEMP";
    computer.AddFolder(state.facts.TempFolder);
    computer.AddFolder(kProgramPath);
    computer.AddFile(SetupFolder() + "\\app.exe", "application");
    computer.SetResource(platform::resource_type::RawData, 5u, kUninstallerBytes);
    run.destination.ProgramPath = kProgramPath;
    run.install.DoingTheInstall = true;
    state.InstallScope = 1;
    state.ScopeRegistryRoot = RegistryRoot::LocalMachine;
    if (adjust) adjust(state);
    UseInstallRegistryView(run);
    return state;
  }

  // Runs the installation; the exit code when it ended the run.
  std::optional<std::uint32_t> Install() {
    return Ends([&] { RunInstallation(run); });
  }

  std::string InProgram(const std::string& name) const {
    return std::string(kProgramPath) + "\\" + name;
  }

  bool Logged(const std::string& entry) {
    auto entries = LogEntries();
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  }

  // The log entries that are one of `wanted`, in their order.
  std::vector<std::string> LoggedOf(const std::vector<std::string>& wanted) {
    std::vector<std::string> found;
    for (const auto& entry : LogEntries()) {
      if (std::find(wanted.begin(), wanted.end(), entry) != wanted.end()) found.push_back(entry);
    }
    return found;
  }
};

TEST_F(Installation, InstallsTheFilesRegistryAndUninstallInformationInPhaseOrder) {
  Ready(MinimalDefinition() +
        SectionText("REGISTRY", {"CREATEKEY:HKEY_CURRENT_USER\\Software\\Co",
                                 "SETKEYVALUE:HKEY_CURRENT_USER\\Software\\Co<VALUE>Path<TO><PROGRAMFOLDER>"}));
  ASSERT_EQ(Install(), std::nullopt) << Transcript();

  const std::vector<std::string> phases = {
      " - BEGIN Program Installation",
      " - BEGIN inserting the user chosen program path into the ZEBset.dat file",
      " - END inserting the user chosen program path into the ZEBset.dat file",
      " - Create Restore Point: Test App 1.0 Install",
      " - Restore Point created successfully",
      " - Extract the uninstall program and temporarily place in user's temp folder",
      " - BEGIN Copying Files",
      " - END Copying Files",
      " - BEGIN Getting the Uninstall File Path",
      " - END Getting the Uninstall File Path",
      " - BEGIN Processing Links",
      " - END Processing Links",
      " - BEGIN Processing Registry",
      " - Processing Registry as 32-Bit",
      " - BEGIN Processing Registry DeleteValue Statements",
      " - END Processing Registry DeleteValue Statements",
      " - BEGIN Processing Registry DeleteKey Statements",
      " - END Processing Registry DeleteKey Statements",
      " - BEGIN Processing Registry CreateKey Statements",
      " - END Processing Registry CreateKey Statements",
      " - BEGIN Processing Registry SetKeyValue Statements",
      " - END Processing Registry SetKeyValue Statements",
      " - END Processing Registry",
      " - BEGIN Putting Uninstall info in Add/Remove Programs",
      " - END Putting Uninstall info in Add/Remove Programs",
      " - BEGIN OpenProgram requestedExecutionLevel Processing",
      " - END OpenProgram requestedExecutionLevel Processing",
      " - BEGIN Writing Uninstall Info File",
      " - END Writing Uninstall Info File",
      " - BEGIN Processing Run Program items",
      " - END Processing Run Program items",
      " - Finalize Restore Point: Test App 1.0 Install",
      " - Restore Point finalization succeeded",
      " - END Program Installation",
      "**PROGRAM INSTALLATION COMPLETE!**"};
  EXPECT_EQ(LoggedOf(phases), phases);

  EXPECT_EQ(computer.FileContents(InProgram("app.exe")), "application");
  EXPECT_EQ(computer.FileContents(InProgram(run.state.UninstallerFileName)), kUninstallerBytes);
  EXPECT_TRUE(computer.FileContents(InProgram("ZEBun.dat")).has_value());
  auto value = computer.RegistryValueAt(RegistryRoot::CurrentUser, "Software\\Co", "Path");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->data, kProgramPath);
  EXPECT_TRUE(computer.registry()
                  .OpenKey(RegistryRoot::LocalMachine, std::string(kArpKeyPath) + "Test App 1.0",
                           run.state.RegistryReadAccess)
                  .ok());
  EXPECT_TRUE(run.state.CancelAllowed);
  EXPECT_TRUE(run.state.CancelByUninstaller);
  ASSERT_EQ(computer.RestorePointRecords().size(), 1u);
  EXPECT_EQ(run.state.journal.RestorePointSequence, 0);
}

TEST_F(Installation, ExistingFilesReturnWithTheLogDiscardedAndTheInterfaceOpen) {
  Ready();
  computer.AddFile(InProgram("app.exe"), "older");
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  EXPECT_FALSE(computer.FileContents(run.state.LogFilePath).has_value());
  EXPECT_FALSE(run.state.FilesExistAbort);
  EXPECT_FALSE(run.install.DoingTheInstall);
  EXPECT_FALSE(computer.FileContents(run.state.UninstallerTempCopy).has_value());
  EXPECT_EQ(computer.FileContents(InProgram("app.exe")), "older");
  EXPECT_FALSE(computer.FileContents(InProgram("ZEBun.dat")).has_value());
}

TEST_F(Installation, UninstallerTestModeInstallsTheSetupFoldersUninstaller) {
  Ready();
  computer.AddFile(SetupFolder() + "\\ZEBUninstaller.exe", "MZ test uninstaller");
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  EXPECT_TRUE(Logged(" - Uninstaller TEST mode - using ZEBUninstaller.exe in current path instead "
                     "of extracting from resource"));
  EXPECT_EQ(computer.FileContents(InProgram(run.state.UninstallerFileName)), "MZ test uninstaller");
}

// The uninstaller's copy waits in a folder made for the run, never in a
// folder that was there before (another process could have prepared it),
// and that folder goes once the files are installed.
TEST_F(Installation, TheUninstallerCopyWaitsInAFolderOfTheRunsOwn) {
  Ready();
  const std::string temp = run.state.facts.TempFolder;
  computer.AddFile(temp + "\\ZEB-1\\S-" + std::string("Uninstall-TestApp.exe"), "planted");
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  const std::string copy = run.state.UninstallerTempCopy;
  EXPECT_TRUE(copy.starts_with(temp + "\\ZEB-")) << copy;
  EXPECT_FALSE(copy.starts_with(temp + "\\ZEB-1\\")) << copy;
  EXPECT_FALSE(computer.Exists(text::FolderOf(copy)));
  EXPECT_NE(computer.FileContents(InProgram(run.state.UninstallerFileName)), "planted");
  EXPECT_EQ(computer.FileContents(temp + "\\ZEB-1\\S-Uninstall-TestApp.exe"), "planted");
}

TEST_F(Installation, SetInstalledPatchNamesAreRecordedOnce) {
  Ready(MinimalDefinition() + SectionText("MISCELLANEOUS", {"SETINSTALLEDPATCH: Fix 1 ,Fix 2"}));
  const std::string record = InProgram(kPatchRecordFileName);
  computer.AddFile(record, "fix 1/*\\\r\n");
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  EXPECT_EQ(computer.FileContents(record), "fix 1/*\\\r\nFix 2/*\\\r\n");
}

TEST_F(Installation, APatchAddsOneRecordLinePerRun) {
  computer.AddFile(InProgram("ZEBun.dat"), "<PROGRAMINFO>\r\n*****END\r\n");
  Ready(MinimalDefinition({"VERSION:1.1"}), [this](RunState& state) {
    state.InstallType = kPatch;
    state.settings.program.DeclaredInstallType = kPatch;
    state.FoundUninstaller = std::string(kProgramPath) + "\\Uninstall-Old.exe";
    state.FoundUninstallFile = InProgram("ZEBun.dat");
  });
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  run.install.DoingTheInstall = true;
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  EXPECT_EQ(run.state.UninstallerFileName, "Uninstall-Old.exe");
  const std::string line =
      "Test App/*\\" + run.state.settings.program.ProgramVersionSuffix + "\r\n";
  EXPECT_EQ(computer.FileContents(InProgram(kPatchRecordFileName)), line + line);
}

// The restore point decision: the marker key and "/SRN" turn it off,
// "/SRY" and CreateRestorePoint turn it on again.
TEST_F(Installation, RestorePointFollowsTheMarkerKeyAndTheCommandLine) {
  struct Case {
    bool markerKey;
    const char* arguments;
    bool createRestorePoint;
    bool created;
  };
  const Case cases[] = {{false, "", false, true},      {true, "", false, false},
                        {false, "/srn", false, false}, {true, "/SRY", false, true},
                        {false, "/SRN", true, true}};
  for (const Case& c : cases) {
    RunState& state = run.state;
    SetCommandArguments(state, c.arguments);
    state.CreateRestorePoint = c.createRestorePoint;
    state.settings.miscellaneous.NoSystemRestore = false;
    if (c.markerKey) {
      ASSERT_TRUE(computer.registry()
                      .CreateKey(RegistryRoot::LocalMachine, "SOFTWARE\\ZEB Setup", 0)
                      .ok());
    } else {
      (void)computer.registry().DeleteKey(RegistryRoot::LocalMachine, "SOFTWARE\\ZEB Setup", 0);
    }
    DecideSystemRestore(run);
    EXPECT_EQ(state.settings.miscellaneous.NoSystemRestore, !c.created)
        << c.arguments << " key " << c.markerKey;
  }
}

TEST_F(Installation, RestorePointFailuresAreLoggedAndIgnored) {
  Ready();
  computer.FailRestorePoints(platform::OsError::AccessDenied);
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  EXPECT_TRUE(Logged(
      " - Restore Point creation failed (okay on pre-XP machines or for non-Admins)"));
  EXPECT_TRUE(Logged(
      " - Restore Point finalization failed (okay on pre-XP machines or for non-Admins)"));
  EXPECT_TRUE(Logged("**PROGRAM INSTALLATION COMPLETE!**"));
}

TEST_F(Installation, ASecondRestorePointIsRefusedAndTheDescriptionCutTo64) {
  Ready();
  const std::string longName(80, 'x');
  ASSERT_TRUE(BeginRestorePoint(run, longName));
  EXPECT_FALSE(BeginRestorePoint(run, "again"));
  ASSERT_EQ(computer.RestorePointRecords().size(), 1u);
  EXPECT_EQ(computer.RestorePointRecords()[0].description, std::string(64, 'x'));
  EXPECT_TRUE(EndRestorePoint(run));
  EXPECT_EQ(run.state.journal.RestorePointSequence, 0);
}

// The internet update module prepared in the temp folder is installed
// beside the program unless "/PS" is given or the package does not ask for it.
TEST_F(Installation, TheInternetUpdateModuleIsInstalledWhenPreparedAndWanted) {
  struct Case {
    bool prepared;
    bool wanted;
    const char* arguments;
    bool installed;
  };
  const Case cases[] = {{true, true, "", true},
                        {false, true, "", false},
                        {true, false, "", false},
                        {true, true, "/ps", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.prepared << c.wanted << c.arguments);
    Ready(MinimalDefinition(), [&](RunState& state) {
      state.settings.miscellaneous.InstallUpdater = c.wanted;
      SetCommandArguments(state, c.arguments);
    });
    const std::string updater = RunFolder(run) + "\\ROZOZ.exe";
    (void)computer.files().DeleteFile(InProgram("ZEBInternetUpdater.exe"));
    (void)computer.files().DeleteFile(updater);
    if (c.prepared) computer.AddFile(updater, "updater");
    ASSERT_EQ(Install(), std::nullopt) << Transcript();
    EXPECT_EQ(computer.FileContents(InProgram("ZEBInternetUpdater.exe")).has_value(), c.installed);
    EXPECT_EQ(Logged(" - Internet Update Module was detected and has been added to be installed"),
              c.installed);
  }
}

// Only a setup program larger than 100 kilobytes goes along as zebexec.dat;
// from another folder only when none of the setup folder's is.
TEST_F(Installation, SetupProgramsOver100KilobytesAreCopiedAsZebexec) {
  struct Case {
    const char* name;
    std::size_t bytes;
    bool redirected;
    bool copied;
  };
  const Case cases[] = {{"Setup.exe", 102400, false, false},
                        {"Setup.exe", 102401, false, true},
                        {"SetupProgram.exe", 200000, false, true},
                        {"Setup.exe", 102401, true, true},
                        {"Setup.exe", 102400, true, false}};
  int number = 0;
  for (const Case& c : cases) {
    const std::string package = "C:\\Package" + std::to_string(++number);
    const std::string elsewhere = "C:\\Elsewhere" + std::to_string(number);
    run.state.InstallEntries.clear();
    run.state.SetupFolder = package;
    run.state.RedirectedExeFolder = c.redirected ? elsewhere : "";
    run.destination.ProgramPath = kProgramPath;
    const std::string folder = c.redirected ? elsewhere : package;
    computer.AddFolder(package);
    computer.AddFolder(folder);
    computer.AddFile(folder + "\\" + c.name, std::string(c.bytes, 'x'));
    AddSetupProgramCopies(run);
    EXPECT_EQ(run.state.InstallEntries.size(), c.copied ? 1u : 0u) << c.name << " " << c.bytes;
    if (c.copied && !run.state.InstallEntries.empty()) {
      EXPECT_EQ(run.state.InstallEntries[0].Target, InProgram("zebexec.dat"));
    }
  }
}

TEST_F(Installation, PatchRecordsAppendOneLinePerRunAndStayHidden) {
  Ready();
  const std::string record = InProgram(kPatchRecordFileName);
  EXPECT_FALSE(PatchRecordContains(run, record, "Fix"));
  AddPatchRecord(run, record, "Fix", " 1.1");
  AddPatchRecord(run, record, "Fix", " 1.1");
  EXPECT_EQ(computer.FileContents(record), "Fix/*\\ 1.1\r\nFix/*\\ 1.1\r\n");
  EXPECT_TRUE(PatchRecordContains(run, record, "  fix "));
  EXPECT_FALSE(PatchRecordContains(run, record, "Fix 2"));
  auto attributes = computer.files().GetAttributes(record);
  ASSERT_TRUE(attributes.ok());
  EXPECT_EQ(*attributes & (platform::attributes::Hidden | platform::attributes::ReadOnly),
            platform::attributes::Hidden | platform::attributes::ReadOnly);
}

// A failure at any point of the file phase rolls back to the computer as it
// was: every file and folder, the replaced file's contents and the registry.
// Only the log and the temp folder may differ.
struct FailurePoint {
  const char* missingSource;  // this entry's source is absent
  int failedFolderCreation;   // this folder creation fails (0: none)
};

class RollBackAtEveryPoint : public Installation,
                             public ::testing::WithParamInterface<FailurePoint> {
 protected:
  std::string Snapshot() {
    std::string kept;
    std::istringstream lines(computer.DescribeFiles());
    for (std::string line; std::getline(lines, line);) {
      if (text::ContainsIgnoringCase(line, "\\WINDOWS\\TEMP\\")) continue;
      if (line.find("Install Log-") != std::string::npos) continue;
      kept += line + "\n";
    }
    return kept + computer.ExportRegistry();
  }
};

TEST_P(RollBackAtEveryPoint, LeavesTheComputerAsItWas) {
  const FailurePoint point = GetParam();
  const std::string definition = DefinitionText(
      {"<PROGRAMINFO>", "NAME:Test App", "VERSION:1.0", "</PROGRAMINFO>", "<INSTALL>",
       "app.exe<TO><PROGRAMFOLDER>\\app.exe", "docs\\*.*<RECURSIVE><TO><PROGRAMFOLDER>\\docs",
       "OVERWRITE:1", "shared.cfg<TO>C:\\Shared\\shared.cfg",
       "lib.dll<TO><PROGRAMFOLDER>\\bin\\lib.dll", "</INSTALL>"});
  Ready(definition, [](RunState& state) { state.SilentLevel = 2; });
  computer.AddFile(SetupFolder() + "\\docs\\guide.txt", "guide");
  computer.AddFile(SetupFolder() + "\\docs\\more\\deep.txt", "deep");
  computer.AddFile(SetupFolder() + "\\shared.cfg", "new settings");
  computer.AddFile(SetupFolder() + "\\lib.dll", "library");
  computer.AddFile("C:\\Shared\\shared.cfg", "old settings");
  if (*point.missingSource != '\0') {
    ASSERT_TRUE(computer.files().DeleteFile(SetupFolder() + "\\" + point.missingSource).ok());
  }
  const std::string before = Snapshot();
  if (point.failedFolderCreation > 0) {
    computer.FailNthFolderCreation(point.failedFolderCreation, platform::OsError::AccessDenied);
  }

  EXPECT_EQ(Install(), std::optional<std::uint32_t>(0)) << "the installation did not fail";
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(computer.FileContents("C:\\Shared\\shared.cfg"), "old settings");
}

INSTANTIATE_TEST_SUITE_P(Driver, RollBackAtEveryPoint,
                         ::testing::Values(FailurePoint{"app.exe", 0},
                                           FailurePoint{"shared.cfg", 0},
                                           FailurePoint{"lib.dll", 0}, FailurePoint{"", 1},
                                           FailurePoint{"", 2}, FailurePoint{"", 3},
                                           FailurePoint{"", 4}, FailurePoint{"", 5}));

class Installation64 : public Installation {
 protected:
  Installation64()
      : Installation(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64)) {}
};

TEST_F(Installation64, SwitchesRedirectionOffAroundTheCopy) {
  Ready(MinimalDefinition({"INSTALLAS64BIT:1"}),
        [](RunState& state) { state.facts.Is64BitWindows = true; });
  ASSERT_TRUE(run.state.settings.program.InstallAs64Bit);
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  const std::vector<std::string> lines = {" - DISABLE 64-BIT File Redirection",
                                          " - 64-BIT File Redirection disabled",
                                          " - BEGIN Copying Files",
                                          " - RE-ENABLE 64-BIT File Redirection",
                                          " - 64-BIT File Redirection re-enabled",
                                          " - END Copying Files",
                                          " - DISABLE 64-BIT File Redirection (again)"};
  std::vector<std::string> expected = lines;
  expected.insert(expected.end(), " - 64-BIT File Redirection disabled");
  EXPECT_EQ(LoggedOf(lines), expected);
}

}  // namespace
}  // namespace zeb::testing

namespace zeb::testing {
namespace {

// The author's programs run last, when the files and the uninstall
// information are in place; the program of the package sees both.
TEST_F(Installation, RunsTheProgramsOnceTheUninstallInformationIsWritten) {
  bool sawInstallation = false;
  computer.RegisterProgram(SetupFolder() + "\\post.exe", [&](sim::Computer& c, const std::string&) {
    sawInstallation = c.Exists(InProgram("app.exe")) && c.Exists(run.state.UninstallDefinitionPath);
    return 0u;
  });
  Ready(MinimalDefinition() + SectionText("RUNPROGRAMS", {"\\post.exe /after"}));
  run.destination.InitCurrentDir = SetupFolder();
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  EXPECT_TRUE(sawInstallation);
  const std::string command = " - RUN PROGRAM: " + SetupFolder() + "\\post.exe /after";
  EXPECT_EQ(LoggedOf({" - END Writing Uninstall Info File", " - BEGIN Processing Run Program items",
                      command, " - RUN PROGRAM SUCCESSFUL", " - END Processing Run Program items"}),
            (std::vector<std::string>{
                " - END Writing Uninstall Info File", " - BEGIN Processing Run Program items",
                command, " - RUN PROGRAM SUCCESSFUL", " - END Processing Run Program items"}));
}

// Only an upgrade or a patch looks for running programs, after the folder is
// known and before anything is changed.
TEST_F(Installation, APatchEndsTheProgramsOfItsFolderBeforeTheCopy) {
  computer.AddFile(InProgram("ZEBun.dat"), "<PROGRAMINFO>\r\n*****END\r\n");
  Ready(MinimalDefinition(), [this](RunState& state) {
    state.InstallType = kPatch;
    state.settings.program.DeclaredInstallType = kPatch;
    state.FoundProgramFolder = kProgramPath;
    state.FoundUninstaller = std::string(kProgramPath) + "\\Uninstall-Old.exe";
    state.FoundUninstallFile = InProgram("ZEBun.dat");
    state.SilentLevel = 1;
  });
  const std::uint32_t app = computer.AddRunningProcess(InProgram("app.exe"));
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  EXPECT_EQ(
      LoggedOf({" - END inserting the user chosen program path into the ZEBset.dat file",
                " - User wants them to end, so we'll kill the processes", " - BEGIN Copying Files"})
          .size(),
      3u);
  ASSERT_EQ(computer.TerminatedProcesses().size(), 1u);
  EXPECT_EQ(computer.TerminatedProcesses()[0].id, app);
}

TEST_F(Installation, APlainInstallationLeavesRunningProgramsAlone) {
  Ready();
  computer.AddRunningProcess(InProgram("app.exe"));
  ASSERT_EQ(Install(), std::nullopt) << Transcript();
  EXPECT_FALSE(Logged(" - First we are going to see if we can get the running processes"));
  EXPECT_TRUE(computer.TerminatedProcesses().empty());
}

}  // namespace
}  // namespace zeb::testing
