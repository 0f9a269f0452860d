// Drives and volumes. Roots are given as "C:\".
#include "platform/win32/files.h"
#include "platform/win32/os_error.h"
#include "platform/win32/utf16.h"

namespace zeb::win32 {

using platform::Result;

std::vector<char> RealFileSystem::LogicalDrives() {
  std::vector<char> drives;
  DWORD mask = ::GetLogicalDrives();
  for (int letter = 0; letter < 26; ++letter) {
    if ((mask & (1u << letter)) != 0) drives.push_back(static_cast<char>('A' + letter));
  }
  return drives;
}

platform::DriveType RealFileSystem::GetDriveType(const std::string& root) {
  return static_cast<platform::DriveType>(::GetDriveTypeW(ToUtf16(root).c_str()));
}

Result<platform::DiskSpace> RealFileSystem::GetDiskFreeSpace(const std::string& root) {
  ULARGE_INTEGER available{}, total{}, free{};
  if (!::GetDiskFreeSpaceExW(ToUtf16(root).c_str(), &available, &total, &free)) {
    return LastOsError();
  }
  return platform::DiskSpace{available.QuadPart, total.QuadPart, free.QuadPart};
}

Result<platform::VolumeInformation> RealFileSystem::GetVolumeInformation(
    const std::string& root) {
  wchar_t label[MAX_PATH + 1] = {};
  wchar_t fileSystem[MAX_PATH + 1] = {};
  DWORD serial = 0, longestName = 0, flags = 0;
  if (!::GetVolumeInformationW(ToUtf16(root).c_str(), label, MAX_PATH + 1, &serial,
                               &longestName, &flags, fileSystem, MAX_PATH + 1)) {
    return LastOsError();
  }
  return platform::VolumeInformation{ToUtf8(label), serial, ToUtf8(fileSystem)};
}

}  // namespace zeb::win32
