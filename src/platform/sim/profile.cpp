#include "platform/sim/profile.h"

#include <array>
#include <stdexcept>

#include "platform/sim/case_folding.h"
#include "platform/sim/locale_table.h"

namespace zeb::sim {
namespace {

using platform::DriveType;
using WV = WindowsVersion;

constexpr std::uint64_t kMB = 1024ull * 1024;
constexpr std::uint64_t kGB = 1024 * kMB;

struct VersionFacts {
  WindowsVersion version;
  const char* name;
  const char* shortName;
  std::uint32_t major;
  std::uint32_t minor;
  std::uint32_t build;  // RTM build; Vista, 2008 and 7 add the service pack
  std::uint16_t servicePack;
  std::uint8_t productType;
  std::uint64_t memory;
  std::uint32_t processorMhz;
  std::uint32_t processors;
  std::uint32_t screenWidth;
  std::uint32_t screenHeight;
  std::uint32_t bitsPerPixel;
  std::uint64_t diskTotal;
  std::uint64_t diskFree;
  const char* fileSystem;
};

constexpr std::array<VersionFacts, 12> kVersions = {{
    {WV::Windows95, "Windows 95", "95", 4, 0, 950, 0, 0, 32 * kMB, 133, 1, 800, 600, 16, 2 * kGB,
     1 * kGB, "FAT"},
    {WV::Windows98, "Windows 98", "98", 4, 10, 1998, 0, 0, 64 * kMB, 400, 1, 800, 600, 16, 8 * kGB,
     4 * kGB, "FAT32"},
    {WV::Windows98SE, "Windows 98 SE", "98SE", 4, 10, 2222, 0, 0, 128 * kMB, 500, 1, 1024, 768, 16,
     10 * kGB, 5 * kGB, "FAT32"},
    {WV::WindowsME, "Windows ME", "ME", 4, 90, 3000, 0, 0, 128 * kMB, 800, 1, 1024, 768, 32,
     20 * kGB, 10 * kGB, "FAT32"},
    {WV::WindowsNT4, "Windows NT 4.0", "NT4", 4, 0, 1381, 6, 1, 64 * kMB, 200, 1, 800, 600, 16,
     4 * kGB, 2 * kGB, "NTFS"},
    {WV::Windows2000, "Windows 2000", "2000", 5, 0, 2195, 4, 1, 256 * kMB, 800, 1, 1024, 768, 16,
     20 * kGB, 10 * kGB, "NTFS"},
    {WV::WindowsXP, "Windows XP", "XP", 5, 1, 2600, 3, 1, 512 * kMB, 2400, 1, 1024, 768, 32,
     80 * kGB, 40 * kGB, "NTFS"},
    {WV::WindowsXPx64, "Windows XP x64", "XP64", 5, 2, 3790, 2, 1, 2 * kGB, 2400, 2, 1280, 1024, 32,
     160 * kGB, 80 * kGB, "NTFS"},
    {WV::Server2003, "Windows Server 2003", "2003", 5, 2, 3790, 2, 3, 1 * kGB, 2800, 2, 1024, 768,
     32, 80 * kGB, 40 * kGB, "NTFS"},
    {WV::Vista, "Windows Vista", "VISTA", 6, 0, 6000, 2, 1, 2 * kGB, 2400, 2, 1280, 1024, 32,
     250 * kGB, 120 * kGB, "NTFS"},
    {WV::Server2008, "Windows Server 2008", "2008", 6, 0, 6000, 2, 3, 4 * kGB, 2600, 4, 1280, 1024,
     32, 250 * kGB, 150 * kGB, "NTFS"},
    {WV::Windows7, "Windows 7", "7", 6, 1, 7600, 1, 1, 4 * kGB, 2800, 2, 1920, 1080, 32, 500 * kGB,
     300 * kGB, "NTFS"},
}};

const VersionFacts& FactsOf(WindowsVersion version) {
  for (const VersionFacts& facts : kVersions) {
    if (facts.version == version) return facts;
  }
  throw std::invalid_argument("unknown Windows version");
}

bool Has64BitEdition(WindowsVersion version) {
  return version == WV::WindowsXPx64 || version == WV::Server2003 || version == WV::Vista ||
         version == WV::Server2008 || version == WV::Windows7;
}

}  // namespace

bool Is9x(WindowsVersion version) {
  return version == WV::Windows95 || version == WV::Windows98 || version == WV::Windows98SE ||
         version == WV::WindowsME;
}

bool IsNt(const Profile& profile) { return !Is9x(profile.version); }

Profile MakeProfile(WindowsVersion version, Bitness bitness) {
  const VersionFacts& facts = FactsOf(version);
  Profile profile;
  profile.version = version;
  profile.is64Bit = version == WV::WindowsXPx64 || bitness == Bitness::Bits64;
  if (profile.is64Bit && !Has64BitEdition(version)) {
    throw std::invalid_argument(facts.name + std::string(" has no 64-bit edition"));
  }
  profile.servicePackMajor = facts.servicePack;
  profile.productType = Is9x(version) ? 0 : facts.productType;
  if (facts.major > 5 || (facts.major == 5 && facts.minor >= 1)) {
    profile.suiteMask = facts.productType == 3 ? 0x110 : 0x100;
  }
  profile.physicalMemory = facts.memory;
  profile.availableMemory = facts.memory / 2;
  profile.processorMhz.assign(facts.processors, facts.processorMhz);
  profile.display = {facts.screenWidth, facts.screenHeight, facts.bitsPerPixel, 96};

  DriveSpec system;
  system.letter = 'C';
  system.type = DriveType::Fixed;
  system.totalBytes = facts.diskTotal;
  system.freeBytes = facts.diskFree;
  system.fileSystem = facts.fileSystem;
  system.serialNumber = 0x2C4E1A03;
  DriveSpec cdrom;
  cdrom.letter = 'D';
  cdrom.type = DriveType::CdRom;
  cdrom.readOnly = true;
  cdrom.mediaPresent = false;
  cdrom.fileSystem = "CDFS";
  cdrom.serialNumber = 0x5D3F0911;
  profile.drives = {system, cdrom};

  profile.startTime = {2010, 6, 2, 15, 10, 30, 0, 0};  // Tuesday 15 June 2010, 10:30
  profile.startTickCount = 3'600'000;
  return profile;
}

platform::OsVersion OsVersionOf(const Profile& profile) {
  const VersionFacts& facts = FactsOf(profile.version);
  platform::OsVersion os;
  os.major = facts.major;
  os.minor = facts.minor;
  os.build = facts.build;
  std::uint16_t servicePack = profile.servicePackMajor;
  if (profile.version == WV::Vista || profile.version == WV::Windows7) os.build += servicePack;
  if (profile.version == WV::Server2008) os.build += servicePack > 0 ? servicePack : 1;
  if (Is9x(profile.version)) {
    os.platformId = 1;
    if (profile.version == WV::Windows98SE) os.servicePackText = " A ";
    return os;
  }
  os.platformId = 2;
  if (servicePack > 0) os.servicePackText = "Service Pack " + std::to_string(servicePack);
  os.hasExtendedInfo = os.major >= 5 || servicePack >= 6;
  if (os.hasExtendedInfo) {
    os.servicePackMajor = servicePack;
    os.servicePackMinor = profile.servicePackMinor;
    os.suiteMask = profile.suiteMask;
    os.productType = profile.productType;
  }
  return os;
}

std::uint32_t EffectiveCodePage(const Profile& profile) {
  return profile.codePage != 0 ? profile.codePage : AnsiCodePageOf(profile.systemLanguage);
}

std::uint16_t EffectiveUserLanguage(const Profile& profile) {
  return profile.userLanguage != 0 ? profile.userLanguage : profile.systemLanguage;
}

std::string VersionName(WindowsVersion version) { return FactsOf(version).name; }

std::optional<WindowsVersion> ParseWindowsVersion(std::string_view name) {
  for (const VersionFacts& facts : kVersions) {
    if (SameName(name, facts.shortName)) return facts.version;
  }
  return std::nullopt;
}

}  // namespace zeb::sim
