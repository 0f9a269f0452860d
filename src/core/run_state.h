// The run-wide record: the state of one setup run and every setting read
// from the setup definition file. Field names are the system's own, so a
// rule that names a field reads the same in code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <utility>
#include <vector>

#include "base/switches.h"
#include "core/settings.h"
#include "platform/files.h"
#include "platform/mutexes.h"
#include "platform/registry.h"

namespace zeb {

inline constexpr const char* kApplication = "Application";
inline constexpr const char* kPatch = "Patch";
inline constexpr const char* kApplicationWithUpgradeSupport = "ApplicationWithUpgradeSupport";
inline constexpr const char* kUpgradeOnly = "UpgradeOnly";

// One file association of FILETYPEASSOCIATE: (an extension with its dot).
struct FileAssociation {
  std::string Extension;
  std::string Program;
  std::string Icon;
  friend bool operator==(const FileAssociation&, const FileAssociation&) = default;
};

// One line of the copy list: where a file (or a wildcard pattern) comes from
// and goes to, and what happens when copying it fails or finds a file.
struct InstallEntry {
  std::string Source;
  std::string Target;
  std::int16_t ErrorMode = 1;      // below 1: errors are ignored
  std::int16_t OverwriteMode = 0;  // 1: an existing file is replaced
  friend bool operator==(const InstallEntry&, const InstallEntry&) = default;
};

// --- registry statements and uninstall information

// One DELETEVALUE: statement of <REGISTRY>.
struct DeleteValueEntry {
  std::string Key;        // key path, possibly starting with a root name
  std::string ValueName;  // empty: the key's default value
  friend bool operator==(const DeleteValueEntry&, const DeleteValueEntry&) = default;
};

// One SETKEYVALUE: statement of <REGISTRY>.
struct SetKeyValueEntry {
  std::string Key;        // key path, possibly starting with a root name
  std::string ValueName;  // empty: the key's default value
  std::string Data;       // as written
  std::string Type = "STRING";  // upper case; "STRING" or "DWORD" write, others not
  std::optional<std::string> Condition;  // the text after <IF>; none without <IF>
  std::string UsingFile;                 // file the data is taken from; empty: none
  std::int16_t LineNumber = 1;           // line of UsingFile to use
  std::string Statement;                 // the whole trimmed line, for the log
  friend bool operator==(const SetKeyValueEntry&, const SetKeyValueEntry&) = default;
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
struct Journal {
  std::vector<std::string> InstalledFiles;  // every file copied, in copy order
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
};

struct RunState {
  // --- the run
  std::string CommandArguments;
  Switches switches;  // read from CommandArguments (SetCommandArguments)
  std::string SetupFolder;
  std::string RedirectedExeFolder;
  std::int16_t SilentLevel = 0;  // 0 normal, 1 "/SILENT", 2 "/VERYSILENT"
  std::string InstallType = kApplication;
  std::string DeclaredInstallType;
  std::int16_t LanguageBase = 0;
  ComputerFacts facts;
  platform::MutexHandle InstallMutex = platform::MutexHandle::Invalid;

  // --- folders: where Program Files lies and what the definition file's
  // folders ask of the user
  std::string ProgramFilesFolder;  // the Program Files folder to install into, or ""
  std::string CommonFilesFolder;   // its Common Files folder, or ""
  bool NeedsAdminFolders = false;  // a folder keyword names a folder an ordinary user cannot use
  bool AllowNonAdmin = false;      // ALLOWNONADMIN: a user who is not an administrator may install

  // --- the run (continued)
  bool RunningFromCd = false;
  bool AnimationOff = true;
  bool AnimationUnavailable = false;
  std::int16_t AudioState = 0;  // 0 none, 1 playing, 2 to start with the classic window
  std::int16_t InstallScope = 0;  // 1 all users, 2 the current user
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
  std::string UninstallerTarget;    // ProgramPath + "\" + UninstallerFileName
  std::string UninstallerTempCopy;  // TempFolder + "\S-" + UninstallerFileName
  std::int32_t LastExitCode = 0;
  std::int16_t UninstallWaitMode = 0;

  // --- the installation driver
  bool WizardLoaded = false;     // the wizard window has been loaded in this run
  std::string FoundUninstaller;  // the earlier installation's uninstaller (previous-version detection)

  // --- registry statements (<REGISTRY>, full pass) and the uninstall
  // information: the author's uninstall lists, the records every change
  // appends for the uninstaller, and the uninstall definition file
  std::vector<std::string> CreateKeyList;  // entry n (1-based) is element n-1, as below
  std::vector<std::string> DeleteKeyList;
  std::vector<DeleteValueEntry> DeleteValueList;
  std::vector<SetKeyValueEntry> SetKeyValueList;
  RegistryData LastRegistryValue;              // the last value ReadRegistryValue read
  std::vector<std::string> UninstallFilesList;     // <UNINSTALLFILES>
  std::vector<std::string> UninstallRegistryList;  // <UNINSTALLREGISTRY>
  std::vector<std::string> UninstallProgramsList;  // <UNINSTALLRUNPROGRAMS>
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
  // The error CreateFolderPath met, for the failure's log block.
  std::int32_t FolderErrorNumber = 0;
  std::string FolderErrorDescription;
  // Steps the wizard's progress bar has advanced in this run.
  std::int32_t ProgressStepsTaken = 0;

  // --- the earlier installation an upgrade or patch applies to
  std::string FoundVersionName;
  std::string FoundProgramFolder;
  std::string FoundUninstallFile;
  std::string FoundUninstallCommand;  // its whole "UninstallString"
  std::string FoundUpgradeProgram;    // the program of its UPGRADETHIS: line, or ""

  // --- program settings (<PROGRAMINFO>)
  std::string ProgramName;
  std::string ProgramVersionSuffix;
  std::int16_t UninstallSupport = 1;
  std::string UninstallerFileName;
  bool InstallAs64Bit = false;
  bool ProcessRegistryAs64Bit = false;
  std::string InitialFolder;    // INITIALFOLDER:, without a leading backslash
  std::string InitialBasePath;  // INITIALBASEPATH:, without a trailing backslash
  std::string PatchInfo;
  // PATCHTHIS: and UPGRADETHIS: targets in file order; entry n (1-based) is
  // element n-1. The program is set only by UPGRADETHIS: ... <RUN> ...
  std::vector<std::string> UpgradeTargetNames;
  std::vector<std::string> UpgradeTargetPrograms;
  std::int16_t UpgradeTargetCount = 0;
  bool PatchNoUninstallLink = false;
  std::string ExcludedOsList;  // NOINSTALL: (and NOINSTALLOS:), an OS list
  bool UpgradeLeaveOld = false;
  bool UpgradeLeaveOldRegistry = false;
  std::int16_t UpgradeFolderMode = 1;  // 1, 2 or 3
  bool Patch5xFormat = false;

  // --- requirements (<PREREQUISITES>), both passes
  std::string DiskRequirement;  // HD:, upper-cased, as written after the colon
  std::string RamRequirement;   // RAM:
  std::string CpuRequirement;   // CPU:
  std::int16_t VideoWidthRequirement = 0;
  std::int16_t VideoHeightRequirement = 0;
  std::int16_t VideoBitsRequirement = 0;
  bool NoOsUpperLimit = false;
  bool BypassAdminCheck = false;
  bool RequireElevatedAdmin = false;

  // --- measurement texts the checks leave for their messages and the log
  std::string MemoryTotalText;
  std::string MemoryFreeText;
  std::string DiskTotalText;
  std::string DiskFreeText;
  std::string CpuSpeedText;
  std::string RequiredCpuText;

  // --- interface settings (<GUI>) and message blocks
  std::string InterfaceType = "WIZARD1";
  bool ShowWelcome = false;
  bool WelcomeVersion = false;
  std::string StartupMessage;
  std::int16_t LanguageSetting = 0;  // USELANGUAGE: 0 none, 1 to 12 a language, 999 "CHOOSE"
  std::string DisabledLanguages;     // DISABLELANGUAGE:, as written
  bool Wizard4Style = false;
  bool Wizard5Style = false;
  bool Wizard6Style = false;
  std::string WizardLeftImage;   // absolute, upper-cased
  std::string WizardSmallImage;  // absolute, upper-cased
  bool ShowAboutButton = false;
  bool ProgramsCheckVisible = true;
  bool ProgramsCheckValue = true;
  bool DesktopCheckVisible = true;
  bool DesktopCheckValue = true;
  bool StartMenuCheckVisible = false;
  bool StartMenuCheckValue = true;
  bool ShowLinkChangeOption = false;
  std::int16_t HiResolutionScale = 1;
  bool ShowProgressBar = true;
  std::string FolderChangeMessage;
  std::string SuccessEndMessage;
  // The links' scope, "ALL" or "USER", shown as a ticked scope box; empty
  // for none. Read with the links' settings.
  std::string LinkScope;

  // --- miscellaneous settings (<MISCELLANEOUS>): AUDIOPLAY: and AUDIOLOOP:
  // on the early pass, the rest on the full pass
  bool AudioPlay = false;
  bool AudioLoop = false;
  std::string OpenProgramCommand;
  bool OpenProgramChecked = true;
  std::string OpenReadmeFile;
  bool OpenReadmeChecked = true;
  std::string OpenUrlOnInstall;
  std::int16_t OpenUrlOnInstallOdds = 0;
  std::string OpenUrlOnUninstall;
  std::string SetInstalledPatch;
  std::string SetInstalledPatchIfExist;
  bool KeepLogFile = false;
  bool ShowSuccessful = true;
  std::int16_t AutoKeepExtraFiles = 0;
  std::int16_t RebootSetting = 0;
  bool ForceShellUpdate = true;
  std::string ArpIcon;
  std::int16_t UninstallShellRefresh = 0;
  bool NoVirtualStoreProcess = false;
  bool NoSystemRestore = false;
  bool InstallUpdater = true;
  std::vector<FileAssociation> FileAssociations;  // at most 50, in file order
  std::int16_t FileAssociationCount = 0;

  // --- the sections read as values: <DISCLAIMER>, <PUBLISHERINFO>
  Settings settings;
};

// Sets the argument text and the switches read from it.
inline void SetCommandArguments(RunState& state, std::string arguments) {
  state.switches = ReadSwitches(arguments);
  state.CommandArguments = std::move(arguments);
}

}  // namespace zeb
