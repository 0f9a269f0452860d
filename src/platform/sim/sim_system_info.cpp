#include "platform/sim/sim_system_info.h"

#include <algorithm>

#include "platform/sim/computer.h"

namespace zeb::sim {

using platform::OsError;

namespace {

constexpr std::uint64_t k2GB = 0x7FFFFFFF;
constexpr std::uint64_t k4GB = 0xFFFFFFFF;

}  // namespace

SimSystemInfo::SimSystemInfo(Computer& computer) : computer_(computer) {}

platform::OsVersion SimSystemInfo::GetVersion() { return OsVersionOf(computer_.profile()); }

// IsWow64Process exists from Windows XP SP2 on.
platform::Result<bool> SimSystemInfo::IsWow64Process() {
  const Profile& profile = computer_.profile();
  switch (profile.version) {
    case WindowsVersion::Windows95:
    case WindowsVersion::Windows98:
    case WindowsVersion::Windows98SE:
    case WindowsVersion::WindowsME:
    case WindowsVersion::WindowsNT4:
    case WindowsVersion::Windows2000:
      return OsError::CallNotImplemented;
    case WindowsVersion::WindowsXP:
      if (profile.servicePackMajor < 2) return OsError::CallNotImplemented;
      break;
    default:
      break;
  }
  return profile.is64Bit;
}

platform::Result<platform::MemoryStatus> SimSystemInfo::GetMemoryStatusEx() {
  const Profile& profile = computer_.profile();
  if (profile.version == WindowsVersion::Windows95 ||
      profile.version == WindowsVersion::WindowsNT4) {
    return OsError::CallNotImplemented;
  }
  platform::MemoryStatus status;
  status.totalPhysical = profile.physicalMemory;
  status.availablePhysical = std::min(profile.availableMemory, profile.physicalMemory);
  status.memoryLoad = profile.physicalMemory == 0
                          ? 0
                          : static_cast<std::uint32_t>(100 - status.availablePhysical * 100 /
                                                                 profile.physicalMemory);
  status.totalPageFile = profile.physicalMemory * 2;
  status.availablePageFile = status.availablePhysical + profile.physicalMemory;
  // A 32-bit program has 2 GB of address space (4 GB on 64-bit Windows).
  status.totalVirtual = profile.is64Bit ? k4GB - 0x1FFFF : k2GB - 0x1FFFF;
  status.availableVirtual = status.totalVirtual - 0x4000000;
  return status;
}

platform::MemoryStatus SimSystemInfo::GetMemoryStatus() {
  const Profile& profile = computer_.profile();
  platform::MemoryStatus status;
  if (auto full = GetMemoryStatusEx()) {
    status = *full;
  } else {
    status.totalPhysical = profile.physicalMemory;
    status.availablePhysical = std::min(profile.availableMemory, profile.physicalMemory);
    status.memoryLoad = profile.physicalMemory == 0
                            ? 0
                            : static_cast<std::uint32_t>(100 - status.availablePhysical * 100 /
                                                                   profile.physicalMemory);
    status.totalPageFile = profile.physicalMemory * 2;
    status.availablePageFile = status.availablePhysical + profile.physicalMemory;
    status.totalVirtual = k2GB - 0x1FFFF;
    status.availableVirtual = status.totalVirtual - 0x4000000;
  }
  bool before2000 = !IsNt(profile) || profile.version == WindowsVersion::WindowsNT4;
  std::uint64_t physicalCap = before2000 ? k2GB : k4GB;
  status.totalPhysical = std::min(status.totalPhysical, physicalCap);
  status.availablePhysical = std::min(status.availablePhysical, physicalCap);
  status.totalPageFile = std::min(status.totalPageFile, k4GB);
  status.availablePageFile = std::min(status.availablePageFile, k4GB);
  status.totalVirtual = std::min(status.totalVirtual, k4GB);
  status.availableVirtual = std::min(status.availableVirtual, k4GB);
  return status;
}

platform::DisplayMode SimSystemInfo::GetDisplayMode() { return computer_.profile().display; }

platform::Result<std::string> SimSystemInfo::GetEnvironmentVariable(const std::string& name) {
  auto it = environment_.find(name);
  if (it == environment_.end()) return OsError::FileNotFound;
  return it->second;
}

std::string SimSystemInfo::Expand(const std::string& text) const {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t close = text[i] == '%' ? text.find('%', i + 1) : std::string::npos;
    if (close != std::string::npos) {
      auto it = environment_.find(text.substr(i + 1, close - i - 1));
      if (it != environment_.end()) {
        out += it->second;
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

platform::Result<bool> SimSystemInfo::IsAdministrator() {
  return !IsNt(computer_.profile()) || computer_.profile().isAdministrator;
}

std::string SimSystemInfo::UserName() { return computer_.profile().userName; }

std::string SimSystemInfo::ComputerName() { return computer_.profile().computerName; }

}  // namespace zeb::sim
