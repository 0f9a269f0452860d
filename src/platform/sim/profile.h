// What a simulated computer is: Windows version and edition, 32 or 64 bits,
// language, rights, hardware, drives, environment, clock and the program
// that runs on it.
//
// A Profile is a plain record. MakeProfile gives a realistic computer of a
// Windows version; a test changes any field before it builds the Computer,
// which derives everything else (folders, registry contents, environment)
// from the fields.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/system_info.h"

namespace zeb::sim {

enum class WindowsVersion {
  Windows95,
  Windows98,
  Windows98SE,
  WindowsME,
  WindowsNT4,
  Windows2000,
  WindowsXP,
  WindowsXPx64,  // Windows XP Professional x64 Edition: always 64-bit, version 5.2
  Server2003,
  Vista,
  Server2008,
  Windows7,
};

enum class Bitness { Bits32, Bits64 };

struct DriveSpec {
  char letter = 'C';
  platform::DriveType type = platform::DriveType::Fixed;
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
  bool readOnly = false;     // writes fail with WriteProtect
  bool mediaPresent = true;  // false: every access fails with NotReady
  std::string label;
  std::string fileSystem = "NTFS";
  std::uint32_t serialNumber = 0;
};

// A network share reachable as "\\server\share".
struct NetworkShareSpec {
  std::string server;
  std::string share;
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;
  bool readOnly = false;
};

struct Profile {
  WindowsVersion version = WindowsVersion::WindowsXP;
  std::uint16_t servicePackMajor = 0;
  std::uint16_t servicePackMinor = 0;
  std::uint8_t productType = 1;  // 1 workstation, 2 domain controller, 3 server
  std::uint16_t suiteMask = 0;
  bool is64Bit = false;

  // Languages are Windows language identifiers (0x409 English (US)). The
  // code page and the formats follow the language unless set here.
  std::uint16_t systemLanguage = 0x409;
  std::uint16_t userLanguage = 0;  // 0: the system language
  std::uint32_t codePage = 0;      // 0: the system language's ANSI code page
  std::string shortDateFormat;     // empty: the user language's ("M/d/yyyy")
  std::string longTimeFormat;      // empty: the user language's ("h:mm:ss tt")
  std::string decimalSeparator;    // empty: the user language's

  // On Windows NT, a user who is not an administrator is refused changes to
  // HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT and HKEY_USERS, and, while
  // protectSystemFolders is on, changes inside the Windows and Program Files
  // folders, the all-users Start menu and desktop, and new files in the root
  // of the Windows drive. Windows 95, 98 and ME have no such rights.
  bool isAdministrator = true;
  bool protectSystemFolders = true;

  std::uint64_t physicalMemory = 0;
  std::uint64_t availableMemory = 0;
  std::vector<DriveSpec> drives;  // C: holds Windows
  std::vector<NetworkShareSpec> networkShares;
  // Speed of each processor in MHz. Windows NT shows them as the "~MHz"
  // values of HKLM\HARDWARE\DESCRIPTION\System\CentralProcessor\<n>;
  // Windows 95, 98 and ME have the processor keys without "~MHz".
  std::vector<std::uint32_t> processorMhz;
  platform::DisplayMode display;

  std::string userName = "User";
  std::string computerName = "SIMPC";
  // Added to, or replacing, the variables the computer derives from the
  // other fields (names compared without regard to case).
  std::map<std::string, std::string> environment;

  platform::LocalTime startTime;  // the local time when the computer is built
  std::uint64_t startTickCount = 0;

  // The running program (the setup program, a 32-bit program).
  std::string executablePath = "C:\\Setup\\Setup.exe";
  std::string commandArguments;
  std::uint32_t processId = 2468;

  platform::ConnectionState connection{true, 0x02};  // INTERNET_CONNECTION_LAN
  bool networkAlive = true;
  std::uint32_t networkAliveFlags = 0x1;  // NETWORK_ALIVE_LAN
};

// A realistic computer of the version: the latest service pack of the
// version, English (US), an administrator, and the memory, processors,
// display, drives (C: fixed, D: CD-ROM without a disc) of its time.
// Throws std::invalid_argument for a version that has no such bitness
// (Windows XP x64 is always 64-bit; 95 to XP only 32-bit).
Profile MakeProfile(WindowsVersion version, Bitness bitness = Bitness::Bits32);

// Windows 95, 98 (SE) and ME are not NT.
bool IsNt(const Profile& profile);
bool Is9x(WindowsVersion version);

// What GetVersionEx answers on the computer.
platform::OsVersion OsVersionOf(const Profile& profile);

// The ANSI code page in effect: the profile's, else the system language's.
std::uint32_t EffectiveCodePage(const Profile& profile);
std::uint16_t EffectiveUserLanguage(const Profile& profile);

// "Windows XP", "Windows 7", ...
std::string VersionName(WindowsVersion version);
// A version from a short name as people write it ("95", "98SE", "ME", "NT4",
// "2000", "XP", "XP64", "2003", "VISTA", "2008", "7"; any case).
std::optional<WindowsVersion> ParseWindowsVersion(std::string_view name);

}  // namespace zeb::sim
