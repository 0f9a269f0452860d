// Drives, the system's own folders, 64-bit redirection and version
// resources.
#include "platform/sim/computer.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/sim_system_info.h"

namespace zeb::sim {

using platform::OsError;
using platform::Result;
using platform::Status;

std::vector<char> SimFileSystem::LogicalDrives() {
  std::vector<char> letters;
  for (const Volume* volume : store_.Volumes()) {
    if (!volume->root.starts_with("\\\\")) letters.push_back(volume->root[0]);
  }
  return letters;
}

platform::DriveType SimFileSystem::GetDriveType(const std::string& root) {
  const std::string& current = computer_.CurrentProcess().currentFolder;
  auto path = ParsePath(root.empty() ? current : root, current);
  if (!path) return platform::DriveType::NoRootDirectory;
  const Volume* volume = store_.FindVolume(path->volume);
  if (volume == nullptr || (!root.empty() && !path->IsRoot())) {
    return platform::DriveType::NoRootDirectory;
  }
  return volume->type;
}

Result<platform::DiskSpace> SimFileSystem::GetDiskFreeSpace(const std::string& root) {
  auto path = ParsePath(root, computer_.CurrentProcess().currentFolder);
  if (!path) return path.error();
  const Volume* volume = store_.FindVolume(path->volume);
  if (volume == nullptr) return path->IsShare() ? OsError::BadNetPath : OsError::PathNotFound;
  if (!volume->mediaPresent) return OsError::NotReady;
  return platform::DiskSpace{volume->freeBytes, volume->totalBytes, volume->freeBytes};
}

Result<platform::VolumeInformation> SimFileSystem::GetVolumeInformation(const std::string& root) {
  auto path = ParsePath(root, computer_.CurrentProcess().currentFolder);
  if (!path) return path.error();
  const Volume* volume = store_.FindVolume(path->volume);
  if (volume == nullptr) return path->IsShare() ? OsError::BadNetPath : OsError::PathNotFound;
  if (!volume->mediaPresent) return OsError::NotReady;
  return platform::VolumeInformation{volume->label, volume->serialNumber, volume->fileSystem};
}

Result<std::string> SimFileSystem::WindowsFolder() { return computer_.folders().windows; }

Result<std::string> SimFileSystem::SystemFolder() { return computer_.folders().system; }

Result<std::string> SimFileSystem::SystemWow64Folder() {
  if (!computer_.profile().is64Bit) return OsError::CallNotImplemented;
  return computer_.folders().systemWow64;
}

// GetTempPath: TMP, else TEMP, else USERPROFILE, else the Windows folder,
// with a trailing backslash.
Result<std::string> SimFileSystem::TempFolder() {
  SimSystemInfo& system = computer_.simSystem();
  for (const char* name : {"TMP", "TEMP", "USERPROFILE"}) {
    auto value = system.GetEnvironmentVariable(name);
    if (value && !value->empty()) return value->ends_with('\\') ? *value : *value + "\\";
  }
  return computer_.folders().windows + "\\";
}

Status SimFileSystem::DisableWow64FsRedirection() {
  if (!computer_.profile().is64Bit) return OsError::CallNotImplemented;
  computer_.simProcesses().current().redirectionEnabled = false;
  return Status::Ok();
}

Status SimFileSystem::RevertWow64FsRedirection() {
  if (!computer_.profile().is64Bit) return OsError::CallNotImplemented;
  computer_.simProcesses().current().redirectionEnabled = true;
  return Status::Ok();
}

Result<platform::VersionInfo> SimFileSystem::ReadVersionInfo(const std::string& path) {
  auto real = Resolve(path);
  if (!real) return real.error();
  auto where = store_.Locate(*real);
  if (!where) return where.error();
  if (where->node == nullptr) return OsError::FileNotFound;
  if (where->node->IsFolder()) return OsError::AccessDenied;
  if (where->node->versionInfo) return *where->node->versionInfo;
  auto info = platform::ReadVersionInfoFromImage(where->node->contents);
  if (!info && info.error() == OsError::InvalidParameter) return OsError::ResourceTypeNotFound;
  return info;
}

}  // namespace zeb::sim
