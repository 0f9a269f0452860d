#include "engine/system_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/text_rules.h"
#include "definition/install_section.h"
#include "engine/file_copy.h"
#include "engine/installation_failure.h"
#include "engine_fixture.h"

namespace zeb::testing {
namespace {

using text::EqualsIgnoringCase;

// A run with system files to install: each source lies in the setup folder
// and goes to the System folder (or a folder token) under the same name.
class SystemFileRun : public EngineRun {
 public:
  using EngineRun::EngineRun;

  std::string System(const std::string& name) const {
    return run.state.facts.SystemFolder + "\\" + name;
  }

  // Adds the source file (with version information when given) and its
  // copy-list entry; the entry's number.
  std::size_t AddSystemFile(const std::string& name, std::optional<platform::VersionInfo> version,
                            std::string target = {}) {
    computer.AddFile(InSetup(name), "MZ new " + name);
    if (version) computer.SetVersionInfo(InSetup(name), *version);
    AddInstallEntry(run, InSetup(name), target.empty() ? System(name) : target);
    return run.state.InstallEntries.size();
  }

  // An existing file in the System folder (a real path).
  void AddExisting(const std::string& realPath, std::optional<platform::VersionInfo> version) {
    computer.AddFile(realPath, "MZ old");
    if (version) computer.SetVersionInfo(realPath, *version);
  }

  bool LogHas(const std::string& line) { return Log().find(line) != std::string::npos; }
};

TEST(ProcessSystemFile, ReplacesOnlyByANewerVersion) {
  struct Case {
    std::optional<platform::VersionInfo> source;
    std::optional<platform::VersionInfo> target;
    bool replaced;
    std::string logLine;
  };
  const Case cases[] = {
      {Version(2, 0, 0, 0), Version(1, 9, 9, 9), true,
       " - The source version is greater than the one already existing"},
      {Version(1, 0, 0, 10), Version(1, 0, 0, 9), true,
       " - The source version is greater than the one already existing"},
      {Version(1, 0, 0, 0), Version(1, 0, 1, 0), false,
       " - The source is older than the already existing file - don't copy"},
      {Version(1, 2, 3, 4), Version(1, 2, 3, 4), false,
       " - The file versions are the same so don't copy"},
      {std::nullopt, Version(1, 0, 0, 0), false,
       " - Cannot get version info for the source file...file NOT copied!!!"},
      {Version(1, 0, 0, 0), std::nullopt, false,
       " - Cannot get version info for the target file...file NOT copied!!!"},
  };
  for (const Case& c : cases) {
    SystemFileRun setup;
    std::size_t entry = setup.AddSystemFile("shared.dll", c.source);
    setup.AddExisting(setup.System("shared.dll"), c.target);
    ProcessSystemFile(setup.run, entry);
    std::string log = setup.Log();
    EXPECT_NE(log.find(c.logLine), std::string::npos) << c.logLine;
    EXPECT_EQ(setup.computer.FileContents(setup.System("shared.dll")),
              c.replaced ? "MZ new shared.dll" : "MZ old")
        << c.logLine;
    // A backup is made only for a replaced file.
    EXPECT_EQ(setup.computer.Exists(setup.InProgram("SystemFileBackups\\1\\shared.dll")), c.replaced);
    EXPECT_EQ(setup.run.state.journal.SystemBackupCount, c.replaced ? 1 : 0);
    EXPECT_NE(log.find(" - Done processing this file"), std::string::npos);
  }
}

TEST(ProcessSystemFile, LogsTheVersionsAsFourDecimalNumbers) {
  SystemFileRun setup;
  std::size_t entry = setup.AddSystemFile("shared.dll", Version(6, 1, 7600, 16385));
  setup.AddExisting(setup.System("shared.dll"), Version(6, 0, 6002, 18005));
  ProcessSystemFile(setup.run, entry);
  EXPECT_TRUE(setup.LogHas(" - Source version: 6.1.7600.16385\r\n"));
  EXPECT_TRUE(setup.LogHas(" - Target version: 6.0.6002.18005\r\n"));
}

TEST(ProcessSystemFile, AMissingFileIsCopiedAndRegisteredWithoutBackup) {
  SystemFileRun setup;
  std::size_t entry = setup.AddSystemFile("fresh.ocx", std::nullopt);
  ProcessSystemFile(setup.run, entry);
  EXPECT_EQ(setup.computer.FileContents(setup.System("fresh.ocx")), "MZ new fresh.ocx");
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("SystemFileBackups")));
  ASSERT_EQ(setup.computer.RegistrationCalls().size(), 1u);
  EXPECT_TRUE(setup.computer.RegistrationCalls()[0].registerServer);
  EXPECT_TRUE(setup.LogHas(" - File does not already exist in system folder"));
  EXPECT_TRUE(setup.LogHas(" - File registration succeeded"));
}

TEST(ProcessSystemFile, EachReplacedFileGetsTheNextNumberedBackupFolder) {
  SystemFileRun setup;
  for (std::string name : {"a.dll", "b.dll", "c.dll"}) {
    std::size_t entry = setup.AddSystemFile(name, Version(2, 0, 0, 0));
    setup.AddExisting(setup.System(name), Version(1, 0, 0, 0));
    ProcessSystemFile(setup.run, entry);
  }
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("SystemFileBackups\\1\\a.dll")), "MZ old");
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("SystemFileBackups\\2\\b.dll")), "MZ old");
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("SystemFileBackups\\3\\c.dll")), "MZ old");
  EXPECT_EQ(setup.run.state.journal.SystemBackupCount, 3);
  EXPECT_EQ(setup.run.state.journal.SystemBackupFolderNumber, 3);
  EXPECT_TRUE(setup.LogHas(" - Make SystemFileBackups #3 folder"));

  // The end of the file phase hides the backups.
  HideSystemFileBackups(setup.run);
  auto hidden = [&](const std::string& folder) {
    auto bits = setup.computer.files().GetAttributes(setup.InProgram(folder));
    return bits && (*bits & platform::attributes::Hidden) != 0;
  };
  EXPECT_TRUE(hidden("SystemFileBackups"));
  EXPECT_TRUE(hidden("SystemFileBackups\\3"));
  EXPECT_FALSE(hidden("SystemFileBackups\\2"));
}

TEST(ProcessSystemFile, BackupFoldersLeftByAnEarlierInstallationAreSkipped) {
  SystemFileRun setup;
  setup.computer.AddFolder(setup.InProgram("SystemFileBackups\\1"));
  std::size_t entry = setup.AddSystemFile("a.dll", Version(2, 0, 0, 0));
  setup.AddExisting(setup.System("a.dll"), Version(1, 0, 0, 0));
  ProcessSystemFile(setup.run, entry);
  EXPECT_TRUE(setup.computer.Exists(setup.InProgram("SystemFileBackups\\2\\a.dll")));
  EXPECT_EQ(setup.run.state.journal.SystemBackupFolderNumber, 2);
}

TEST(ProcessSystemFile, TheReplacedFileIsUnregisteredAndTheNewOneRegistered) {
  SystemFileRun setup;
  std::size_t entry = setup.AddSystemFile("a.dll", Version(2, 0, 0, 0));
  setup.AddExisting(setup.System("a.dll"), Version(1, 0, 0, 0));
  ProcessSystemFile(setup.run, entry);
  const auto& calls = setup.computer.RegistrationCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[0].registerServer);
  EXPECT_TRUE(calls[1].registerServer);
  EXPECT_TRUE(setup.LogHas(" - Unregister existing file (32-bit)"));
  EXPECT_TRUE(setup.LogHas(" - File registration succeeded"));
}

TEST(ProcessSystemFile, AFailedRegistrationOfAReplacedRegisteredFilePutsTheBackupBack) {
  using platform::OsError;
  struct Case {
    std::vector<platform::Result<std::int32_t>> answers;  // unregister, register, register again
    std::string contents;
    std::int16_t backupCount;
    bool notice;
  };
  const Case cases[] = {
      // The new file registers: kept.
      {{0, 0}, "MZ new a.dll", 1, false},
      // The new file has no entry point (or hangs): the old one comes back and registers.
      {{0, OsError::ProcNotFound, 0}, "MZ old", 0, false},
      {{0, OsError::Timeout, 0}, "MZ old", 0, false},
      // The restored file fails too: the user is told, the installation goes on.
      {{0, OsError::ProcNotFound, OsError::ProcNotFound}, "MZ old", 0, true},
      // The old file was not registered: the new one stays unregistered.
      {{OsError::ProcNotFound, OsError::ProcNotFound}, "MZ new a.dll", 1, false},
  };
  for (const Case& c : cases) {
    SystemFileRun setup;
    setup.forms.Answer("Notice1: press cmdOK");
    std::size_t entry = setup.AddSystemFile("a.dll", Version(2, 0, 0, 0));
    setup.AddExisting(setup.System("a.dll"), Version(1, 0, 0, 0));
    setup.computer.SetRegistrationResults(setup.System("a.dll"), c.answers);
    ProcessSystemFile(setup.run, entry);
    EXPECT_EQ(setup.computer.FileContents(setup.System("a.dll")), c.contents);
    EXPECT_EQ(setup.run.state.journal.SystemBackupCount, c.backupCount);
    // The backup copy goes when it was put back.
    EXPECT_EQ(setup.computer.Exists(setup.InProgram("SystemFileBackups\\1\\a.dll")),
              c.backupCount == 1);
    EXPECT_EQ(setup.Transcript().find("may be corrupted! Installation will now continue!") !=
                  std::string::npos,
              c.notice);
    EXPECT_EQ(setup.LogHas(" - Registration failed again"), c.notice);
  }
}

TEST(ProcessSystemFile, WithoutABackupTheNewFileIsNeverRemoved) {
  // Errors ignored: the backup copy fails, then the new file fails to register.
  SystemFileRun setup;
  std::size_t entry = setup.AddSystemFile("a.dll", Version(2, 0, 0, 0));
  setup.AddExisting(setup.System("a.dll"), Version(1, 0, 0, 0));
  setup.run.state.InstallEntries[entry - 1].ErrorMode = 0;
  setup.computer.SetRegistrationResults(setup.System("a.dll"), {0, platform::OsError::ProcNotFound});
  setup.computer.FailNthCopy(1, platform::OsError::DiskFull);
  setup.computer.FailNthWrite(1, platform::OsError::DiskFull);  // and the copy by contents
  ProcessSystemFile(setup.run, entry);
  EXPECT_EQ(setup.computer.FileContents(setup.System("a.dll")), "MZ new a.dll");
  EXPECT_FALSE(setup.LogHas(" - Delete the target file"));
}

TEST(ProcessSystemFile, ABackupThatCouldNotBePutBackIsKept) {
  // Errors ignored: the new file fails to register and the copy back fails.
  SystemFileRun setup;
  std::size_t entry = setup.AddSystemFile("a.dll", Version(2, 0, 0, 0));
  setup.AddExisting(setup.System("a.dll"), Version(1, 0, 0, 0));
  setup.run.state.InstallEntries[entry - 1].ErrorMode = 0;
  setup.computer.SetRegistrationResults(setup.System("a.dll"), {0, platform::OsError::ProcNotFound});
  setup.computer.FailNthCopy(3, platform::OsError::DiskFull);
  setup.computer.FailNthWrite(1, platform::OsError::DiskFull);  // and the copy by contents
  ProcessSystemFile(setup.run, entry);
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("SystemFileBackups\\1\\a.dll")), "MZ old");
  EXPECT_EQ(setup.run.state.journal.SystemBackupCount, 1);
}

TEST(ProcessSystemFile, ATimedOutRegistrationCountsAsFailedAfterTenSeconds) {
  SystemFileRun setup;
  std::size_t entry = setup.AddSystemFile("hang.dll", std::nullopt);
  setup.computer.SetRegistrationResult(setup.System("hang.dll"), platform::OsError::Timeout);
  std::uint64_t before = setup.computer.clock().TickCount();
  ProcessSystemFile(setup.run, entry);
  EXPECT_EQ(setup.computer.clock().TickCount() - before, 10000u);
  EXPECT_TRUE(setup.LogHas(" - File registration failed but this is OK"));
}

// 64-bit Windows: which System folder the file reaches, how it is
// registered and how its backup is named.
TEST(ProcessSystemFile, SixtyFourBitFilesGoToTheRealSystemFolder) {
  SystemFileRun setup(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64));
  const std::string real64 = "C:\\Windows\\System32\\a64.dll";
  const std::string real32 = "C:\\Windows\\SysWOW64\\a64.dll";
  setup.AddExisting(real64, Version(1, 0, 0, 0));
  std::size_t entry = setup.AddSystemFile("a64.dll", Version(2, 0, 0, 0), "<SYSTEMFOLDER64BIT>\\a64.dll");
  ProcessSystemFile(setup.run, entry);
  EXPECT_EQ(setup.computer.FileContents(real64), "MZ new a64.dll");
  EXPECT_FALSE(setup.computer.Exists(real32));
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("SystemFileBackups\\1\\64BITZEBa64.dll")),
            "MZ old");
  // Registered through the 64-bit regsvr32, with the paths quoted.
  ASSERT_FALSE(setup.computer.StartedProcesses().empty());
  EXPECT_EQ(setup.computer.StartedProcesses().back().commandLine,
            "\"" + setup.run.state.facts.SystemFolder + "\\regsvr32.exe\" /s \"" +
                setup.run.state.facts.SystemFolder + "\\a64.dll\"");
  EXPECT_TRUE(EqualsIgnoringCase(setup.computer.StartedProcesses().back().programPath,
                                 "C:\\Windows\\System32\\regsvr32.exe"));
  EXPECT_TRUE(setup.LogHas(" - Turning off 64-bit file system redirection"));
  EXPECT_TRUE(setup.run.state.SystemFileRedirectionChanged);

  // Before the next entry, redirection is switched back on.
  RestoreSystemFileRedirection(setup.run);
  EXPECT_FALSE(setup.run.state.SystemFileRedirectionChanged);
  EXPECT_TRUE(setup.computer.CurrentProcess().redirectionEnabled);
  EXPECT_TRUE(setup.LogHas(" - 64-bit file system redirection turned back on successfully"));
}

TEST(ProcessSystemFile, A32BitFileOfA64BitInstallationGoesToThe32BitSystemFolder) {
  SystemFileRun setup(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64));
  setup.run.state.settings.program.InstallAs64Bit = true;
  // The installation driver has switched redirection off for the 64-bit installation.
  ASSERT_TRUE(setup.computer.files().DisableWow64FsRedirection());
  std::size_t entry = setup.AddSystemFile("old32.dll", std::nullopt, "<SYSTEMFOLDER32BIT>\\old32.dll");
  ProcessSystemFile(setup.run, entry);
  EXPECT_TRUE(setup.computer.Exists("C:\\Windows\\SysWOW64\\old32.dll"));
  EXPECT_FALSE(setup.computer.Exists("C:\\Windows\\System32\\old32.dll"));
  EXPECT_TRUE(setup.LogHas(" - Register the file (32-bit)"));

  RestoreSystemFileRedirection(setup.run);
  EXPECT_FALSE(setup.computer.CurrentProcess().redirectionEnabled);
  EXPECT_TRUE(setup.LogHas(" - 64-bit file system redirection turned back off successfully"));

  // A plain System folder target of a 64-bit installation is a 64-bit file.
  entry = setup.AddSystemFile("plain.dll", std::nullopt);
  ProcessSystemFile(setup.run, entry);
  EXPECT_TRUE(setup.computer.Exists("C:\\Windows\\System32\\plain.dll"));
  EXPECT_TRUE(setup.LogHas(" - Register the file (64-bit)"));
}

TEST(ProcessSystemFile, A64BitFileOn32BitWindowsIsSkipped) {
  SystemFileRun setup;
  std::size_t entry = setup.AddSystemFile("a64.dll", Version(1, 0, 0, 0), "<SYSTEMFOLDER64BIT>\\a64.dll");
  ProcessSystemFile(setup.run, entry);
  EXPECT_TRUE(setup.LogHas(" - This OS is only 32-bit and thus this file cannot go to the 64-bit "
                           "system folder as it doesn't exist!"));
  EXPECT_FALSE(setup.computer.Exists(setup.System("a64.dll")));
  EXPECT_TRUE(setup.computer.RegistrationCalls().empty());
  EXPECT_FALSE(setup.run.state.SystemFileRedirectionChanged);
}

TEST(ProcessSystemFile, AFailedRedirectionSwitchFailsTheInstallationInAnyErrorMode) {
  // Windows XP without 64-bit: redirection cannot be switched; the installation
  // claims a 64-bit Windows to reach the switch.
  SystemFileRun setup;
  setup.run.state.facts.Is64BitWindows = true;
  std::size_t entry = setup.AddSystemFile("a64.dll", std::nullopt, "<SYSTEMFOLDER64BIT>\\a64.dll");
  setup.run.state.InstallEntries[entry - 1].ErrorMode = 0;
  EXPECT_THROW(ProcessSystemFile(setup.run, entry), InstallationFailure);
  EXPECT_TRUE(setup.LogHas(" - ERROR: 64-bit redirection could not be disabled."));
  EXPECT_FALSE(setup.computer.Exists(setup.System("a64.dll")));
}

TEST(ProcessSystemFile, ErrorsFollowTheEntrysErrorMode) {
  for (std::int16_t mode : {0, 1}) {
    SystemFileRun setup;
    std::size_t entry = setup.AddSystemFile("a.dll", Version(2, 0, 0, 0));
    setup.AddExisting(setup.System("a.dll"), Version(1, 0, 0, 0));
    setup.run.state.InstallEntries[entry - 1].ErrorMode = mode;
    // The backup copy succeeds, the copy of the new file fails.
    setup.computer.FailNthCopy(2, platform::OsError::DiskFull);
    setup.computer.FailNthWrite(1, platform::OsError::DiskFull);  // and the copy by contents
    if (mode == 0) {
      ProcessSystemFile(setup.run, entry);
      EXPECT_TRUE(setup.LogHas(" - Register the file (32-bit)"));
      EXPECT_TRUE(setup.LogHas(" - Done processing this file"));
    } else {
      EXPECT_THROW(ProcessSystemFile(setup.run, entry), RunTimeError);
      // The earlier file is back in place of the one that did not come.
      EXPECT_EQ(setup.computer.FileContents(setup.System("a.dll")), "MZ old");
    }
  }
}

// An installation that fails while an older system file is being replaced
// leaves the earlier file as it was: bytes, attributes and registration,
// and no backup beside the program.
TEST(ProcessSystemFile, AFailureBeforeTheNewFileIsInPlaceKeepsTheEarlierOne) {
  struct Case {
    const char* name;
    std::function<void(sim::Computer&)> fail;
  };
  const Case cases[] = {
      {"the backup folder",
       [](sim::Computer& c) { c.FailNthFolderCreation(1, platform::OsError::AccessDenied); }},
      {"the backup copy",
       [](sim::Computer& c) {
         c.FailNthCopy(1, platform::OsError::DiskFull);
         c.FailNthWrite(1, platform::OsError::DiskFull);  // and the copy by contents
       }},
      {"the new file's copy",
       [](sim::Computer& c) {
         c.FailNthCopy(2, platform::OsError::DiskFull);
         c.FailNthWrite(1, platform::OsError::DiskFull);
       }},
  };
  namespace attr = platform::attributes;
  for (const Case& c : cases) {
    SystemFileRun setup;
    std::size_t entry = setup.AddSystemFile("a.dll", Version(2, 0, 0, 0));
    setup.AddExisting(setup.System("a.dll"), Version(1, 0, 0, 0));
    setup.run.state.InstallEntries[entry - 1].ErrorMode = 1;
    ASSERT_TRUE(setup.computer.files().SetAttributes(setup.System("a.dll"),
                                                     attr::ReadOnly | attr::Archive));
    c.fail(setup.computer);

    EXPECT_THROW(ProcessSystemFile(setup.run, entry), RunTimeError) << c.name;

    EXPECT_EQ(setup.computer.FileContents(setup.System("a.dll")), "MZ old") << c.name;
    EXPECT_EQ(*setup.computer.files().GetAttributes(setup.System("a.dll")),
              attr::ReadOnly | attr::Archive)
        << c.name;
    const auto& calls = setup.computer.RegistrationCalls();
    ASSERT_FALSE(calls.empty()) << c.name;
    EXPECT_TRUE(calls.back().registerServer) << c.name;
    EXPECT_FALSE(
        setup.computer.Exists(setup.run.destination.ProgramPath + "\\SystemFileBackups\\1\\a.dll"))
        << c.name;
  }
}

// A system file in use: copied next to the program, replaced at the restart
// and registered after it by the uninstaller.
TEST(InUseProcess, ASystemFileInUseOnNtIsReplacedAndRegisteredAfterTheRestart) {
  SystemFileRun setup;
  setup.run.state.UninstallerFileName = "Uninstall.exe";
  std::size_t entry = setup.AddSystemFile("busy.dll", Version(2, 0, 0, 0));
  setup.AddExisting(setup.System("busy.dll"), Version(1, 0, 0, 0));
  setup.computer.SetFileInUse(setup.System("busy.dll"));
  ProcessSystemFile(setup.run, entry);

  EXPECT_EQ(setup.run.state.journal.InUseCount, 1);
  EXPECT_EQ(setup.run.state.settings.miscellaneous.RebootSetting, 1);
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("zebprocren1.dat")), "MZ new busy.dll");
  ASSERT_EQ(setup.computer.PendingRenames().size(), 1u);
  EXPECT_TRUE(EqualsIgnoringCase(setup.computer.PendingRenames()[0].target, setup.System("busy.dll")));
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("ZEBregisf.dat")),
            setup.System("busy.dll") + "\r\n");
  auto runOnce = setup.computer.RegistryValueAt(
      platform::RegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
      "ZEBRegMod");
  ASSERT_TRUE(runOnce);
  EXPECT_EQ(*runOnce, platform::RegistryValue::String(
                          "\"C:\\Program Files\\Test App\\Uninstall.exe\" "
                          "/PROCREG:C:\\Program Files\\Test App"));
  EXPECT_TRUE(setup.LogHas(" - Call InUseProcess (32-bit)"));
  EXPECT_TRUE(setup.LogHas(" - Write to ZEBregisf.dat as 32-bit"));

  // The restart puts the new file in place.
  setup.computer.SetFileInUse(setup.System("busy.dll"), false);
  setup.computer.Restart();
  EXPECT_EQ(setup.computer.FileContents(setup.System("busy.dll")), "MZ new busy.dll");
}

TEST(InUseProcess, ASecondFileInUseIsAppendedToTheRegistrationList) {
  SystemFileRun setup(sim::MakeProfile(sim::WindowsVersion::Windows7, sim::Bitness::Bits64));
  setup.run.state.UninstallerFileName = "Uninstall.exe";
  for (std::string name : {"one.dll", "two.dll"}) {
    std::size_t entry = setup.AddSystemFile(name, Version(2, 0, 0, 0), "<SYSTEMFOLDER64BIT>\\" + name);
    setup.AddExisting("C:\\Windows\\System32\\" + name, Version(1, 0, 0, 0));
    setup.computer.SetFileInUse("C:\\Windows\\System32\\" + name);
    ProcessSystemFile(setup.run, entry);
    RestoreSystemFileRedirection(setup.run);
  }
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("ZEBregisf.dat")),
            "<64BIT>" + setup.System("one.dll") + "\r\n<64BIT>" + setup.System("two.dll") + "\r\n");
  EXPECT_TRUE(setup.computer.Exists(setup.InProgram("zebprocren2.dat")));
}

TEST(InUseProcess, WithoutUninstallerTheCarriedOneIsWrittenOnce) {
  SystemFileRun setup;
  setup.run.state.UninstallerFileName.clear();
  setup.computer.SetResource(platform::resource_type::RawData, 5u, "UNINSTALLER");
  for (std::string name : {"one.dll", "two.dll"}) {
    std::size_t entry = setup.AddSystemFile(name, Version(2, 0, 0, 0));
    setup.AddExisting(setup.System(name), Version(1, 0, 0, 0));
    setup.computer.SetFileInUse(setup.System(name));
    ProcessSystemFile(setup.run, entry);
  }
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("ZEBExtraProc.exe")), "UNINSTALLER");
  auto runOnce = setup.computer.RegistryValueAt(
      platform::RegistryRoot::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
      "ZEBRegMod");
  ASSERT_TRUE(runOnce);
  EXPECT_EQ(runOnce->data,
            "\"C:\\Program Files\\Test App\\ZEBExtraProc.exe\" /PROCREG:C:\\Program Files\\Test App");
}

TEST(InUseProcess, Windows98ReplacesThroughWinInit) {
  SystemFileRun setup(sim::MakeProfile(sim::WindowsVersion::Windows98));
  setup.computer.AddFile(setup.run.state.facts.WindowsFolder + "\\WININIT.INI",
                         "[Rename]\r\nNUL=C:\\OLD.TMP");
  std::size_t entry = setup.AddSystemFile("busy.dll", Version(2, 0, 0, 0));
  setup.AddExisting(setup.System("busy.dll"), Version(1, 0, 0, 0));
  setup.computer.SetFileInUse(setup.System("busy.dll"));
  ProcessSystemFile(setup.run, entry);

  std::string winInit =
      setup.computer.FileContents(setup.run.state.facts.WindowsFolder + "\\WinInit.ini")
          .value_or("");
  auto shortName = [&](const std::string& path) {
    return setup.computer.files().GetShortPathName(path).value_or(path);
  };
  EXPECT_EQ(winInit, "[Rename]\r\nNUL=C:\\OLD.TMP\r\n" + shortName(setup.System("busy.dll")) + "=" +
                         shortName(setup.InProgram("zebprocren1.dat")) + "\r\n");
  EXPECT_TRUE(setup.computer.PendingRenames().empty());
  EXPECT_EQ(setup.run.state.settings.miscellaneous.RebootSetting, 1);

  setup.computer.SetFileInUse(setup.System("busy.dll"), false);
  setup.computer.Restart();
  EXPECT_EQ(setup.computer.FileContents(setup.System("busy.dll")), "MZ new busy.dll");
}

TEST(InUseProcess, AFileInUseFailsACurrentUserInstallation) {
  SystemFileRun setup;
  setup.run.state.InstallScope = 2;
  std::size_t entry = setup.AddSystemFile("busy.dll", Version(2, 0, 0, 0));
  setup.AddExisting(setup.System("busy.dll"), Version(1, 0, 0, 0));
  setup.computer.SetFileInUse(setup.System("busy.dll"));
  try {
    ProcessSystemFile(setup.run, entry);
    ADD_FAILURE() << "the installation went on";
  } catch (const InstallationFailure& failure) {
    EXPECT_TRUE(failure.fileInUse);
  }
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("zebprocren1.dat")));
}

TEST(InUseProcess, AnOrdinaryFileIsReplacedWithoutRegistration) {
  SystemFileRun setup;
  setup.computer.AddFile(setup.InSetup("app.exe"), "new");
  setup.computer.AddFile(setup.InProgram("app.exe"), "MZ old");
  InUseProcess(setup.run, 4, setup.InSetup("app.exe"), setup.InProgram("app.exe"), false, false);
  EXPECT_EQ(setup.computer.FileContents(setup.InProgram("zebprocren4.dat")), "new");
  EXPECT_EQ(setup.computer.PendingRenames().size(), 1u);
  EXPECT_FALSE(setup.computer.Exists(setup.InProgram("ZEBregisf.dat")));
  EXPECT_FALSE(setup.computer.RegistryValueAt(platform::RegistryRoot::CurrentUser,
                                              "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
                                              "ZEBRegMod"));
}

}  // namespace
}  // namespace zeb::testing
