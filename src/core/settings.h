// The definition file's settings as values, one per section, grouped in
// `Settings`. The settings passes return each section's value from the
// file's lines; the run holds them (`RunState::settings`). Field names are the
// system's own.
//
// A few settings are the run's to change after the pass: the run keeps the
// log on Alt+F11 (KeepLogFile), restarts Windows when a file was in use
// (RebootSetting), refreshes the shell after a file-type key was written
// (ForceShellUpdate), decides the restore point (NoSystemRestore), and the
// uninstaller takes the registry mode of the installation it removes
// (InstallAs64Bit, ProcessRegistryAs64Bit).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zeb {

// The kinds of installation (TYPE: of <PROGRAMINFO>).
inline constexpr const char* kApplication = "Application";
inline constexpr const char* kPatch = "Patch";
inline constexpr const char* kApplicationWithUpgradeSupport = "ApplicationWithUpgradeSupport";
inline constexpr const char* kUpgradeOnly = "UpgradeOnly";

// <PROGRAMINFO>, on both passes.
struct ProgramSettings {
  std::string ProgramName;
  std::string ProgramVersionSuffix;  // " " + VERSION:, or ""
  std::int16_t UninstallSupport = 1;
  std::string DeclaredInstallType = kApplication;  // what TYPE: said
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
  bool UpgradeLeaveOld = false;
  bool UpgradeLeaveOldRegistry = false;
  std::int16_t UpgradeFolderMode = 1;  // 1, 2 or 3
  bool Patch5xFormat = false;
};

// One REGISTRY: line of a custom prerequisite: a key that must exist, or a
// value that must exist (and, with <IF>, compare as asked).
struct PrerequisiteRegistryCheck {
  std::string RegistryKey;                   // as written, root included
  std::optional<std::string> RegistryValue;  // none: a key check; "": the default value
  std::string RegistryType = "STRING";       // read, not used by the checks
  std::optional<std::string> RegistryIf;     // the text after <IF>; none without <IF>
  friend bool operator==(const PrerequisiteRegistryCheck&,
                         const PrerequisiteRegistryCheck&) = default;
};

// One CUSTOMPREREQUISITE: block of <PREREQUISITES>: a component the program
// needs, how to tell it is there, and what to do when it is not. Texts keep
// the case and the blanks they were written with after the colon. Each
// table holds at most 20 entries; the checks use those before the first
// empty one, at most 18.
struct CustomPrerequisite {
  std::string Name;
  std::int16_t SpecialFlag = 0;  // 1: needs Windows Installer 3.0 on Windows 2000/XP/2003
  std::string NoInstallOs;       // refused Windows versions, for the whole package
  std::int16_t ModeToUse = 0;    // 0 every check must pass, 1 one is enough
  std::vector<std::string> RunCheckExe;
  std::vector<std::string> Requires;
  std::vector<std::string> File;
  std::int16_t RegistryView = 0;   // 0 both views, 1 the 64-bit one, 2 the 32-bit one
  std::int16_t SysFolderMode = 1;  // 1: a system-folder file is looked for in both folders
  std::vector<PrerequisiteRegistryCheck> Registry;
  std::int16_t ActionToTake = 0;  // 0 refuse, 1/3 download and install, 2 page, 4 RunFile
  std::string IuName;
  std::string IuName64;
  std::string IuFile;
  bool IuLongerWait = false;
  std::string RunFile;  // installer command lines joined by "<RUN>"
  bool RunFileNow = false;
  std::string Webpage;
  std::string Webpage64;
  // The SHA-256 (64 hexadecimal digits, lower case) of the component's
  // installer that the internet updater downloads for IUNAME: and for
  // IUNAME64:; without it the component is not downloaded and installed.
  std::string Sha256;
  std::string Sha256x64;
  // The last evaluation: the prerequisite failed; the lines of the last
  // full evaluation, joined by CR LF.
  bool Failed = false;
  std::string CheckLog;
  friend bool operator==(const CustomPrerequisite&, const CustomPrerequisite&) = default;
};

// At most this many CUSTOMPREREQUISITE: blocks, each table at most this many
// entries, of which the checks use at most kPrerequisiteEntriesUsed.
inline constexpr std::size_t kMostCustomPrerequisites = 30;
inline constexpr std::size_t kMostPrerequisiteEntries = 20;
inline constexpr std::size_t kPrerequisiteEntriesUsed = 18;

// <PREREQUISITES> (with NOINSTALL: of <PROGRAMINFO>), on both passes.
struct RequirementSettings {
  std::string ExcludedOsList;   // NOINSTALL: or NOINSTALLOS:, an OS list
  std::string DiskRequirement;  // HD:, upper-cased, as written after the colon
  std::string RamRequirement;   // RAM:
  std::string CpuRequirement;   // CPU:
  std::int16_t VideoWidthRequirement = 0;
  std::int16_t VideoHeightRequirement = 0;
  std::int16_t VideoBitsRequirement = 0;
  bool NoOsUpperLimit = false;
  bool BypassAdminCheck = false;
  bool AllowNonAdmin = false;  // ALLOWNONADMIN: a user who is not an administrator may install
  bool RequireElevatedAdmin = false;
  // The CUSTOMPREREQUISITE: blocks in file order; entry n (1-based) is
  // element n-1 (CustomPrerequisiteCount is its size).
  std::vector<CustomPrerequisite> CustomPrerequisites;
};

// <GUI> and the three message blocks, on both passes.
struct InterfaceSettings {
  std::string InterfaceType = "WIZARD1";  // GUITYPE:, read on the early pass only
  bool Wizard4Style = false;
  bool Wizard5Style = false;
  bool Wizard6Style = false;
  std::string WizardLeftImage;   // absolute, upper-cased
  std::string WizardSmallImage;  // absolute, upper-cased
  bool ShowAboutButton = false;  // full pass only
  bool ProgramsCheckVisible = true;
  bool ProgramsCheckValue = true;
  bool DesktopCheckVisible = true;
  bool DesktopCheckValue = true;
  bool StartMenuCheckVisible = false;
  bool StartMenuCheckValue = true;
  bool ShowLinkChangeOption = false;
  bool ShowWelcome = false;
  bool WelcomeVersion = false;
  std::int16_t HiResolutionScale = 1;
  std::int16_t LanguageSetting = 0;  // USELANGUAGE: 0 none, 1 to 12 a language, 999 "CHOOSE"
  std::string DisabledLanguages;     // DISABLELANGUAGE:, as written
  // SHOWANIMATION: asked for the animation (1) or not; none without the
  // line, or when the animation cannot be shown at all.
  std::optional<bool> ShowAnimation;
  bool ShowProgressBar = true;
  std::string StartupMessage;
  std::string FolderChangeMessage;
  std::string SuccessEndMessage;
};

// One file association of FILETYPEASSOCIATE: (an extension with its dot).
struct FileAssociation {
  std::string Extension;
  std::string Program;
  std::string Icon;
  friend bool operator==(const FileAssociation&, const FileAssociation&) = default;
};

// <MISCELLANEOUS>: AUDIOPLAY: and AUDIOLOOP: on the early pass, the rest on
// the full pass.
struct MiscellaneousSettings {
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
  bool NoUnattended = false;  // NOUNATTENDED:1, the author refuses "/UNATTENDED"
  bool NoSystemRestore = false;
  bool InstallUpdater = true;
  std::vector<FileAssociation> FileAssociations;  // at most 50, in file order
  std::int16_t FileAssociationCount = 0;
};

// One DELETEVALUE: statement of <REGISTRY>.
struct DeleteValueEntry {
  std::string Key;        // key path, possibly starting with a root name
  std::string ValueName;  // empty: the key's default value
  friend bool operator==(const DeleteValueEntry&, const DeleteValueEntry&) = default;
};

// One SETKEYVALUE: statement of <REGISTRY>.
struct SetKeyValueEntry {
  std::string Key;                       // key path, possibly starting with a root name
  std::string ValueName;                 // empty: the key's default value
  std::string Data;                      // as written
  std::string Type = "STRING";           // upper case; "STRING" or "DWORD" write, others not
  std::optional<std::string> Condition;  // the text after <IF>; none without <IF>
  std::string UsingFile;                 // file the data is taken from; empty: none
  std::int16_t LineNumber = 1;           // line of UsingFile to use
  std::string Statement;                 // the whole trimmed line, for the log
  friend bool operator==(const SetKeyValueEntry&, const SetKeyValueEntry&) = default;
};

// <REGISTRY> (full pass): the statements by kind; entry n (1-based) is
// element n-1.
struct RegistrySettings {
  std::vector<std::string> CreateKeyList;
  std::vector<std::string> DeleteKeyList;
  std::vector<DeleteValueEntry> DeleteValueList;
  std::vector<SetKeyValueEntry> SetKeyValueList;
};

// One <LINKS> line: a shortcut to make, all fields as text.
struct LinkEntry {
  std::string Target;    // a path, a web address or "<UNINSTALLPROGRAM>"
  std::string Location;  // a location keyword with an optional sub-folder, or a folder
  std::string Name;      // the link file's name without its extension
  std::string Arguments;
  std::string IconFile;
  std::string IconIndex;
  std::string WindowState = "5";  // "5" normal, "3" maximised, "7" minimised
  friend bool operator==(const LinkEntry&, const LinkEntry&) = default;
};

// <LINKS> (full pass): entry n (1-based) is element n-1.
struct LinkSettings {
  std::vector<LinkEntry> Links;
};

// One <RUNPROGRAMS> line: a program (with its arguments) or a document to
// open once the installation is done.
struct RunProgramEntry {
  std::string Command;  // as written, or below the setup folder without its leading "\"
  bool Wait = true;     // false with <NOWAIT>: the next entry starts at once
  friend bool operator==(const RunProgramEntry&, const RunProgramEntry&) = default;
};

// <RUNPROGRAMS> (full pass): entry n (1-based) is element n-1.
struct RunProgramSettings {
  std::vector<RunProgramEntry> RunPrograms;
};

// One <UPGRADEFILES> line: a file of the earlier installation, or a folder
// with a "*." pattern (and "<RECURSIVE>"), and where it goes in the new one
// (for a pattern, the folder part of the new path is used).
struct UpgradeEntry {
  std::string EarlierPath;
  std::string NewPath;
  friend bool operator==(const UpgradeEntry&, const UpgradeEntry&) = default;
};

// <UPGRADEFILES> (full pass): entry n (1-based) is element n-1.
struct UpgradeFileSettings {
  std::vector<UpgradeEntry> UpgradeFiles;
};

// The author's uninstall lists (full pass).
struct UninstallListSettings {
  std::vector<std::string> UninstallFilesList;     // <UNINSTALLFILES>
  std::vector<std::string> UninstallRegistryList;  // <UNINSTALLREGISTRY>
  std::vector<std::string> UninstallProgramsList;  // <UNINSTALLRUNPROGRAMS>
};

// DisclaimerFiles: slots 1 to 12 hold the file of the language with that
// index (USELANGUAGE: numbering), this slot the DEFAULT one.
inline constexpr std::size_t kDefaultDisclaimerSlot = 29;

// <DISCLAIMER> (full pass).
struct DisclaimerSettings {
  std::string DisclaimerText;  // the inline text, every line followed by CR LF
  std::int16_t DisclaimerType = 0;
  std::array<std::string, kDefaultDisclaimerSlot + 1> DisclaimerFiles;
};

// <PUBLISHERINFO> (full pass).
struct PublisherSettings {
  std::string Publisher;
  std::string PublisherUrl;
  std::string SupportUrl;
};

// The settings, one member per section.
struct Settings {
  ProgramSettings program;
  RequirementSettings requirements;
  InterfaceSettings gui;
  MiscellaneousSettings miscellaneous;
  LinkSettings links;
  RunProgramSettings runPrograms;
  UpgradeFileSettings upgradeFiles;
  RegistrySettings registry;
  UninstallListSettings uninstall;
  DisclaimerSettings disclaimer;
  PublisherSettings publisher;
};

}  // namespace zeb
