// The fixed version information of a file, and its text.
#include "engine/system_files.h"

namespace zeb {

FileVersion ReadFileVersion(Run& run, const std::string& path) {
  platform::Result<platform::VersionInfo> info = run.machine.files().ReadVersionInfo(path);
  if (!info || !info->hasFixedInfo) return {};
  FileVersion version;
  version.major = info->fileVersionMS >> 16;
  version.minor = info->fileVersionMS & 0xFFFF;
  version.revision = info->fileVersionLS >> 16;
  version.build = info->fileVersionLS & 0xFFFF;
  version.success = true;
  return version;
}

std::string VersionText(const FileVersion& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.revision) + "." + std::to_string(v.build);
}

}  // namespace zeb
