// The version of the C run-time library the setup program needs, for the
// diagnostic report: the copy in the System folder, else the one beside the
// setup program.
#include <string>

#include "core/file_checks.h"
#include "requirements/system_checks.h"

namespace zeb {

std::string GetRuntimeLibraryVersion(Run& run) {
  std::string path = run.state.facts.SystemFolder + "\\" + kRuntimeLibraryName;
  if (!FileExists(run, path)) path = run.destination.InitCurrentDir + "\\" + kRuntimeLibraryName;
  if (!FileExists(run, path)) return "-1";
  auto info = run.machine.files().ReadVersionInfo(path);
  if (!info || !info->hasFixedInfo) return "-1";
  return std::to_string(info->fileVersionMS >> 16) + "." +
         std::to_string(info->fileVersionMS & 0xFFFF) + "." +
         std::to_string(info->fileVersionLS >> 16) + "." +
         std::to_string(info->fileVersionLS & 0xFFFF);
}

}  // namespace zeb
