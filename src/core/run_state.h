// The run-wide record: the state of one setup run, with the definition
// file's settings as one value (`settings`). Field names are the system's
// own, so a rule that names a field reads the same in code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/path_list.h"
#include "base/switches.h"
#include "core/settings.h"
#include "platform/files.h"
#include "platform/mutexes.h"
#include "platform/registry.h"

namespace zeb {

// One line of the copy list: where a file (or a wildcard pattern) comes from
// and goes to, and what happens when copying it fails or finds a file.
struct InstallEntry {
  std::string Source;
  std::string Target;
  std::int16_t ErrorMode = 1;      // below 1: errors are ignored
  std::int16_t OverwriteMode = 0;  // 1: an existing file is replaced
  friend bool operator==(const InstallEntry&, const InstallEntry&) = default;
};

// The data of a registry value as the registry statements see it: a text or
// a 32-bit number.
using RegistryData = std::variant<std::string, std::uint32_t>;

// The facts about the computer: the Windows version, 64-bit Windows, the
// user's rights and the system's folders. Start-up and the preparation of
// the installation measure them; the installation only reads them.
struct ComputerFacts {
  std::int32_t OsMajor = 0;
  std::int32_t OsMinor = 0;
  std::int32_t OsBuild = 0;
  std::int32_t OsPlatform = 0;
  std::string OsServicePackText;
  std::int16_t OsServicePackMajor = 0;
  std::int16_t OsServicePackMinor = 0;
  std::uint8_t OsProductType = 0;
  bool Is64BitWindows = false;
  bool UseWidePathApis = false;
  bool IsAdmin = false;
  std::string TempFolder;
  std::string WindowsFolder;
  std::string SystemFolder;
  std::string SystemWow64Folder;
};

// What an installation changed on the computer: what roll-back undoes and
// what the uninstall definition file records for the uninstaller.
// A file an upgrade carries over, kept aside while the earlier version is
// removed: the saved copy and where the earlier installation had it.
struct SavedUpgradeFile {
  std::string copy;
  std::string earlierPath;
};

struct Journal {
  PathList InstalledFiles;                  // every file copied, in copy order
  std::vector<std::string> CreatedFolders;  // every folder created, sorted ignoring case
  // The program-folder levels the interface created before the installation,
  // in creation order (deepest first).
  std::vector<std::string> CreatedProgramFolders;
  // The statement that undoes each registry change, in the order of the
  // changes (the Add/Remove Programs entry last).
  std::vector<std::string> RegistryInverses;
  // Files replaced under OVERWRITE:1, and the numbered backup folder that
  // holds them.
  std::int16_t OverwriteCount = 0;
  std::int16_t OverwriteFolderNumber = 0;
  // Replaced system files, and the numbered backup folder that holds them.
  std::int16_t SystemBackupCount = 0;
  std::int16_t SystemBackupFolderNumber = 0;
  // System files in use, replaced at the next restart.
  std::int16_t InUseCount = 0;
  // This run put the uninstaller where none was, so a roll-back removes it.
  bool UninstallerCopiedByRun = false;
  // The restore point begun for this installation; 0 when none is open.
  std::int64_t RestorePointSequence = 0;
  // An upgrade's carried files while they are only kept aside (from their
  // saving until each is in its new place), and the folder that holds them.
  std::vector<SavedUpgradeFile> SavedUpgradeFiles;
  std::string UpgradeSaveFolder;
};

struct RunState {
  // --- the run
  std::string CommandArguments;
  Switches switches;  // read from CommandArguments (SetCommandArguments)
  std::string SetupFolder;
  // The folder made for the run's own programs (RunFolder), or "".
  std::string RunFolder;
  std::string RedirectedExeFolder;
  std::int16_t SilentLevel = 0;  // 0 normal, 1 "/SILENT", 2 "/VERYSILENT"
  std::string InstallType = kApplication;
  std::int16_t LanguageBase = 0;
  ComputerFacts facts;
  platform::MutexHandle InstallMutex = platform::MutexHandle::Invalid;
  // The install mutex was already held by another installation.
  bool AnotherInstallationRunning = false;
  // How the run ended, for the exit code ("/UNATTENDED", "/EXITCODES");
  // nothing until a step records it (a run that ends without an outcome
  // was cancelled).
  std::optional<std::uint32_t> Outcome;
  // The last notice an unattended run did not show.
  std::string UnshownNotice;

  // --- folders: where Program Files lies and what the definition file's
  // folders ask of the user
  std::string ProgramFilesFolder;  // the Program Files folder to install into, or ""
  std::string CommonFilesFolder;   // its Common Files folder, or ""
  bool NeedsAdminFolders = false;  // a folder keyword names a folder an ordinary user cannot use

  // --- the run (continued)
  bool RunningFromCd = false;
  bool AnimationOff = true;
  bool AnimationUnavailable = false;
  std::int16_t AudioState = 0;  // 0 none, 1 playing, 2 to start with the classic window
  std::string AudioFile;        // short path of the sound file playing, or ""
  bool AudioIsWave = false;
  std::int16_t InstallScope = 0;  // 1 all users, 2 the current user
  // The scope box the interfaces offer for the links: "ALL", "USER" or "".
  std::string LinkScope;
  platform::RegistryRoot ScopeRegistryRoot{};
  std::uint32_t RegistryWriteAccess = 0;
  std::uint32_t RegistryReadAccess = 0;
  platform::FileHandle LogFileHandle = platform::FileHandle::Invalid;
  std::string LogFilePath;
  std::string LogFileName;
  // Lines written but not yet handed to the file (ANSI, CR LF), and the tick
  // count of the last hand-over.
  std::string LogPendingText;
  std::uint64_t LogFlushedAtTick = 0;
  // The installation journal while an installation writes it, and what the
  // run found of an earlier run that never finished, for the log.
  platform::FileHandle JournalFileHandle = platform::FileHandle::Invalid;
  std::string JournalFilePath;
  std::vector<std::string> RecoveryLogLines;
  // An installation failure is being reported: the notice offers to keep
  // the log read-only in the program folder.
  bool ReportingInstallFailure = false;
  // The user ticked that log box: the log stays read-only.
  bool KeepFailedLogProtected = false;
  bool CreateRestorePoint = false;
  // The title of message boxes and the task bar (from the program's own
  // version resource when it names the application).
  std::string ApplicationTitle = "Setup";

  // --- installation engine: the copy list and what the run changed
  Journal journal;
  std::vector<InstallEntry> InstallEntries;  // entry n (1-based) is element n-1
  std::size_t UninstallerEntry = 0;          // 1 when entry 1 is the uninstaller, else 0
  bool FilesExistAbort = false;
  bool CancelAllowed = false;
  bool CancelByUninstaller = false;
  // "Uninstall-" + the program's safe name when the package has an
  // uninstaller (full settings pass); an upgrade keeps the earlier name.
  std::string UninstallerFileName;
  std::string UninstallerTarget;    // ProgramPath + "\" + UninstallerFileName
  std::string UninstallerTempCopy;  // TempFolder + "\S-" + UninstallerFileName
  std::int32_t LastExitCode = 0;
  std::int16_t UninstallWaitMode = 0;

  // --- the installation driver
  bool WizardLoaded = false;     // the wizard window has been loaded in this run
  // What OPENPROGRAM:'s program asks for in its manifest ("asInvoker",
  // "highestAvailable", "requireAdministrator"), or empty.
  std::string OpenProgramExecutionLevel;
  std::string FoundUninstaller;  // the earlier installation's uninstaller (previous-version detection)

  // --- registry statements and the uninstall information
  std::string UninstallDefinitionPath;             // the uninstall definition file chosen
  // The earlier installation's registry lines an upgrade keeps for the new
  // uninstaller, and how many of its uninstall definition files were copied
  // to TempFolder as "zebun-aff-" + n + ".dat".
  std::vector<std::string> OldRegistryLines;
  std::int16_t OldUninstallFileCount = 0;

  // --- system files: file-system redirection switched for the last system
  // file, to be switched back before the next entry
  bool SystemFileRedirectionChanged = false;

  // --- the file phase: copying, overwrite backups, progress
  bool SkippedFileFlag = false;  // a file outside the program folder was left as it was
  // The overwrite index while the file phase appends to it.
  platform::FileHandle OverwriteIndexHandle = platform::FileHandle::Invalid;
  bool OverwriteIndexUsed = false;
  // Steps the wizard's progress bar has advanced in this run.
  std::int32_t ProgressStepsTaken = 0;

  // --- the earlier installation an upgrade or patch applies to
  std::string FoundVersionName;
  std::string FoundProgramFolder;
  std::string FoundUninstallFile;
  std::string FoundUninstallCommand;  // its whole "UninstallString"
  std::string FoundUpgradeProgram;    // the program of its UPGRADETHIS: line, or ""

  // --- measurement texts the checks leave for their messages and the log
  std::string MemoryTotalText;
  std::string MemoryFreeText;
  std::string DiskTotalText;
  std::string DiskFreeText;
  std::string CpuSpeedText;
  std::string RequiredCpuText;

  // --- the definition file's settings, one value per section
  Settings settings;
};

// Sets the argument text and the switches read from it.
inline void SetCommandArguments(RunState& state, std::string arguments) {
  state.switches = ReadSwitches(arguments);
  state.CommandArguments = std::move(arguments);
}

}  // namespace zeb
