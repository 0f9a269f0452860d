// The run-wide record: the state of one setup run and every setting read
// from the setup definition file. Field names are the system's own, so a
// rule that names a field reads the same in code.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/mutexes.h"
#include "platform/registry.h"

namespace zeb {

inline constexpr const char* kApplication = "Application";
inline constexpr const char* kPatch = "Patch";
inline constexpr const char* kApplicationWithUpgradeSupport = "ApplicationWithUpgradeSupport";
inline constexpr const char* kUpgradeOnly = "UpgradeOnly";

struct RunState {
  // --- the run
  std::string CommandArguments;
  std::string SetupFolder;
  std::string RedirectedExeFolder;
  std::int16_t SilentLevel = 0;  // 0 normal, 1 "/SILENT", 2 "/VERYSILENT"
  std::string InstallType = kApplication;
  std::string DeclaredInstallType;
  std::int16_t LanguageBase = 0;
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
  platform::MutexHandle InstallMutex = platform::MutexHandle::Invalid;
  std::string TempFolder;
  std::string WindowsFolder;
  std::string SystemFolder;
  std::string SystemWow64Folder;
  bool RunningFromCd = false;
  bool AnimationOff = true;
  bool AnimationUnavailable = false;
  std::int16_t AudioState = 0;  // 0 none, 1 playing, 2 to start with the classic window
  std::int16_t InstallScope = 0;  // 1 all users, 2 the current user
  platform::RegistryRoot ScopeRegistryRoot{};
  bool IsAdmin = false;
  std::uint32_t RegistryWriteAccess = 0;
  std::uint32_t RegistryReadAccess = 0;
  platform::FileHandle LogFileHandle = platform::FileHandle::Invalid;
  std::string LogFilePath;
  std::string LogFileName;
  bool CreateRestorePoint = false;
  // The title of message boxes and the task bar (from the program's own
  // version resource when it names the application).
  std::string ApplicationTitle = "Setup";

  // --- the earlier installation an upgrade or patch applies to
  std::string FoundVersionName;
  std::string FoundProgramFolder;

  // --- program settings (<PROGRAMINFO>)
  std::string ProgramName;
  std::string ProgramVersionSuffix;
  std::int16_t UninstallSupport = 1;
  std::string UninstallerFileName;
  bool InstallAs64Bit = false;
  bool ProcessRegistryAs64Bit = false;

  // --- interface settings (<GUI>) and message blocks
  std::string InterfaceType = "WIZARD1";
  bool ShowWelcome = false;
  bool WelcomeVersion = false;
  std::string StartupMessage;
  std::int16_t LanguageSetting = 0;  // USELANGUAGE: 0 none, 1 to 12 a language, 999 "CHOOSE"
  std::string DisabledLanguages;     // DISABLELANGUAGE:, as written

  // --- miscellaneous settings (<MISCELLANEOUS>), early pass
  bool AudioPlay = false;
  bool AudioLoop = false;
};

}  // namespace zeb
