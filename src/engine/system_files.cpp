// Placeholder until the system-file phase lands.
#include "engine/system_files.h"

namespace zeb {

FileVersion ReadFileVersion(Run&, const std::string&) { return {}; }
std::string VersionText(const FileVersion& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.revision) + "." + std::to_string(v.build);
}
void ProcessSystemFile(Run&, std::size_t) {}
void RestoreSystemFileRedirection(Run&) {}
void InUseProcess(Run&, int, const std::string&, const std::string&, bool, bool) {}

}  // namespace zeb
