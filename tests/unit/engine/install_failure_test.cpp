// A copy that fails under stop-on-error processing ends the installation:
// the log's critical-error block, the roll-back, the notice or the very
// silent return file. Faults come from the simulated computer.
#include <gtest/gtest.h>

#include "copy_fixture.h"
#include "engine/install_failure.h"
#include "engine_fixture.h"
#include "engine/system_files.h"
#include "platform/sim/computer.h"

namespace zeb {
namespace {

using testing::Contains;
using testing::CopyFixture;
using testing::kProgramFolder;

std::unique_ptr<CopyFixture> TwoFilesAndAMissingOne() {
  auto setup = std::make_unique<CopyFixture>(std::initializer_list<std::string_view>{
      "app.exe<TO><PROGRAMFOLDER>", "docs\\*.txt<TO><PROGRAMFOLDER>\\docs",
      "missing.dll<TO><PROGRAMFOLDER>"});
  setup->AddPayload("app.exe");
  setup->AddPayload("docs\\read.txt");
  setup->PrepareInstallation();
  return setup;
}

TEST(InstallationFailure, LogsTheErrorRollsBackAndTellsTheUser) {
  auto setup = TwoFilesAndAMissingOne();

  EXPECT_EQ(setup->Copy(), 0u);

  EXPECT_FALSE(setup->computer.Exists(setup->InProgram("app.exe")));
  EXPECT_FALSE(setup->computer.Exists(setup->InProgram("docs")));
  EXPECT_FALSE(setup->computer.Exists(setup->run.state.UninstallerTempCopy));
  const std::string log = setup->LogText();
  EXPECT_TRUE(Contains(log, "**CRITICAL ERROR ENCOUNTERED!**\r\nERROR NUMBER: 53\r\n"
                            "ERROR DESCRIPTION: File not found\r\n\r\n**INSTALL FAILED!**\r\n"))
      << log;
  EXPECT_TRUE(Contains(setup->Transcript(),
                       "Setup error: An error occurred while trying to install.  Most likely the "
                       "installation files could not be found"))
      << setup->Transcript();
  EXPECT_FALSE(setup->computer.Exists(setup->run.state.facts.TempFolder + "\\zebreturnerror.dat"));
}

TEST(InstallationFailure, AVerySilentRunLeavesTheShortMessageInsteadOfANotice) {
  auto setup = TwoFilesAndAMissingOne();
  setup->run.state.SilentLevel = 2;

  EXPECT_EQ(setup->Copy(), 0u);

  EXPECT_EQ(setup->Contents(setup->run.state.facts.TempFolder + "\\zebreturnerror.dat"),
            "An error occurred while trying to install.\r\n");
  EXPECT_FALSE(Contains(setup->Transcript(), "Setup error:"));
  EXPECT_FALSE(setup->computer.Exists(setup->InProgram("app.exe")));
}

TEST(InstallationFailure, ComesFromTheComputersFaultsWithTheirNumbers) {
  struct Case {
    const char* name;
    std::function<void(sim::Computer&)> fault;
    const char* errorLines;
  };
  const Case cases[] = {
      {"disk full", [](sim::Computer& c) { c.SetFreeSpace('C', 64 * 1024); },
       "ERROR NUMBER: 61\r\nERROR DESCRIPTION: Disk full"},
      {"folder creation refused",
       [](sim::Computer& c) { c.FailNthFolderCreation(1, platform::OsError::AccessDenied); },
       "ERROR NUMBER: 70\r\nERROR DESCRIPTION: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>\\bin\\app.exe"});
    setup.AddPayload("app.exe", std::string(1 << 20, 'x'));
    setup.PrepareInstallation();
    c.fault(setup.computer);

    EXPECT_EQ(setup.Copy(), 0u);

    EXPECT_TRUE(Contains(setup.LogText(), c.errorLines)) << setup.LogText();
    EXPECT_FALSE(setup.computer.Exists(setup.InProgram("bin")));
  }
}

// Putting the chosen folder into the settings failed: the error is in the
// log, right after the phase's first line, and the user is told; nothing
// was changed, so nothing is rolled back.
TEST(InstallationFailure, TheProgramFolderNotInsertedEndsWithTheErrorLogged) {
  const char* begin = " - BEGIN inserting the user chosen program path into the ZEBset.dat file";
  testing::EngineRun setup;
  WriteTimedLogLine(setup.run, begin);

  EXPECT_EQ(setup.Ends([&] {
    FailProgramFolderExpansion(setup.run, {error_number::InvalidProcedureCall,
                                           "Invalid procedure call or argument "});
  }),
            0u);

  const std::string log = setup.LogText();
  EXPECT_TRUE(Contains(log, std::string(begin) + "\r\n**CRITICAL ERROR ENCOUNTERED!**\r\n"
                                                 "ERROR NUMBER: 5\r\n"
                                                 "ERROR DESCRIPTION: Invalid procedure call or "
                                                 "argument\r\n\r\n**INSTALL FAILED!**\r\n"))
      << log;
  EXPECT_TRUE(log.ends_with("**INSTALL FAILED!**\r\n")) << log;
  EXPECT_FALSE(LogIsOpen(setup.run));
  EXPECT_TRUE(Contains(setup.Transcript(), "Setup Error: Problem in working with setup definition "
                                           "file...Setup has been aborted."))
      << setup.Transcript();
}

TEST(CopyOneFile, TheSecondRoutineCopiesWhatTheSystemCopyCouldNot) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
  setup.AddPayload("app.exe", "APP");
  setup.PrepareInstallation();
  setup.computer.FailNthCopy(2, platform::OsError::AccessDenied);  // after the uninstaller

  EXPECT_EQ(setup.Copy(), std::nullopt);

  EXPECT_EQ(setup.Contents(setup.InProgram("app.exe")), "APP");
}

TEST(CopyOneFile, FromInstallationMediaTheCopyDoesNotCarryTheReadOnlyAttribute) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
  setup.AddPayload("app.exe", "APP");
  setup.PrepareInstallation();
  (void)setup.computer.files().SetAttributes(setup.SetupFolder() + "\\app.exe",
                                             platform::attributes::ReadOnly);
  setup.run.state.RunningFromCd = true;

  EXPECT_EQ(setup.Copy(), std::nullopt);

  EXPECT_EQ(setup.Contents(setup.InProgram("app.exe")), "APP");
  EXPECT_EQ(setup.Attributes(setup.InProgram("app.exe")) & platform::attributes::ReadOnly, 0u);
}

// An existing file that cannot be deleted is handed to the in-use
// processing, except in a current-user installation, which fails.
TEST(FileInUse, GoesToTheInUseProcessingOrFailsACurrentUserInstallation) {
  for (std::int16_t scope : {1, 2}) {
    SCOPED_TRACE(scope);
    CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
    setup.AddPayload("app.exe", "NEW");
    setup.PrepareInstallation();
    setup.computer.AddFile(setup.InProgram("app.exe"), "OLD");
    setup.computer.SetFileInUse(setup.InProgram("app.exe"));
    setup.run.state.InstallType = kPatch;
    setup.run.state.InstallScope = scope;

    auto ended = setup.Copy();

    if (scope == 1) {
      EXPECT_EQ(ended, std::nullopt);
      EXPECT_EQ(setup.run.state.journal.InUseCount, 1);
      EXPECT_EQ(setup.run.state.journal.InstalledFiles,
                std::vector<std::string>{setup.InProgram("app.exe")});
      EXPECT_TRUE(Contains(setup.Log(), " - Call InUseProcess (32-bit)"));
    } else {
      EXPECT_EQ(ended, 0u);
      EXPECT_FALSE(Contains(setup.LogText(), "**CRITICAL ERROR ENCOUNTERED!**"));
      EXPECT_TRUE(Contains(setup.Transcript(), "Setup error: An error occurred"));
    }
    // The replaced file's backup was put back or kept.
    EXPECT_EQ(setup.Contents(setup.InProgram("app.exe")), "OLD");
  }
}

TEST(PatchCopy, ReplacesExistingFilesAndKeepsTheirAttributes) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>", "docs\\*.txt<TO><PROGRAMFOLDER>\\docs"});
  setup.AddPayload("app.exe", "NEW");
  setup.AddPayload("docs\\a.txt", "NEW A");
  setup.PrepareInstallation();
  setup.computer.AddFile(setup.InProgram("app.exe"), "OLD");
  setup.computer.AddFile(setup.InProgram("docs\\a.txt"), "OLD A");
  const std::uint32_t kept = platform::attributes::ReadOnly | platform::attributes::Archive;
  (void)setup.computer.files().SetAttributes(setup.InProgram("app.exe"), kept);
  setup.run.state.InstallType = kPatch;

  EXPECT_EQ(setup.Copy(), std::nullopt);

  EXPECT_EQ(setup.Contents(setup.InProgram("app.exe")), "NEW");
  EXPECT_EQ(setup.Attributes(setup.InProgram("app.exe")), kept);
  EXPECT_EQ(setup.Contents(setup.InProgram("docs\\a.txt")), "NEW A");
  EXPECT_EQ(setup.run.state.journal.OverwriteCount, 2);
  const std::string log = setup.Log();
  EXPECT_TRUE(Contains(log, " - The file already exists but this is a patch install so we're "
                            "gonna overwrite it"));
  EXPECT_TRUE(Contains(log, " - This is a patch install and file already exists - we're gonna "
                            "overwrite it."));
  EXPECT_TRUE(Contains(log, " - Attributes set"));
}

TEST(UninstallerEntry, IsReplacedOnlyByANewerVersionAndItsTemporaryCopyAlwaysGoes) {
  struct Case {
    std::uint32_t sourceMinor;
    const char* result;
    const char* logLine;
  };
  const Case cases[] = {
      {2, "new", " - The source Uninstall file is a greater version than the already existing one"},
      {1, "old", " - They are the same versions - don't copy this file"},
      {0, "old", " - The source is older than the already existing file - don't copy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sourceMinor);
    CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
    setup.AddPayload("app.exe");
    setup.PrepareInstallation();
    const RunState& state = setup.run.state;
    setup.computer.AddFile(state.UninstallerTempCopy, "new");
    setup.computer.AddFile(state.UninstallerTarget, "old");
    platform::VersionInfo source;
    source.hasFixedInfo = true;
    source.fileVersionMS = (1u << 16) | c.sourceMinor;
    platform::VersionInfo target = source;
    target.fileVersionMS = (1u << 16) | 1u;
    setup.computer.SetVersionInfo(state.UninstallerTempCopy, source);
    setup.computer.SetVersionInfo(state.UninstallerTarget, target);

    EXPECT_EQ(setup.Copy(), std::nullopt);

    EXPECT_EQ(setup.Contents(state.UninstallerTarget), c.result);
    EXPECT_FALSE(setup.computer.Exists(state.UninstallerTempCopy));
    EXPECT_TRUE(Contains(setup.Log(), c.logLine));
  }
}

TEST(UninstallerEntry, WithoutVersionsAnExistingUninstallerStays) {
  CopyFixture setup({"app.exe<TO><PROGRAMFOLDER>"});
  setup.AddPayload("app.exe");
  setup.PrepareInstallation();
  setup.computer.AddFile(setup.run.state.UninstallerTarget, "old");

  EXPECT_EQ(setup.Copy(), std::nullopt);

  EXPECT_EQ(setup.Contents(setup.run.state.UninstallerTarget), "old");
  EXPECT_FALSE(setup.computer.Exists(setup.run.state.UninstallerTempCopy));
  EXPECT_FALSE(Contains(setup.Log(), " - Uninstall file copied successfully"));
}

}  // namespace
}  // namespace zeb
