// Placeholder until the file phase lands: plain copies and folders.
#include "engine/file_copy.h"

#include "startup/run_time_error.h"

namespace zeb {

void ParseInstallSection(Run&) {}
void AddInstallEntry(Run& run, const std::string& source, const std::string& target) {
  run.state.InstallEntries.push_back({source, target, 0, 0});
}
void CopyFiles(Run&) {}
void CopyOneFile(Run& run, const std::string& source, const std::string& target) {
  platform::Status status = run.machine.files().CopyFile(source, target, false);
  if (!status) throw RunTimeErrorFrom(status.error());
}
bool CreateFolderPath(Run& run, const std::string& path, std::size_t, bool, bool, bool,
                      std::uint32_t) {
  for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1)) {
    (void)run.machine.files().CreateFolder(path.substr(0, at));
  }
  (void)run.machine.files().CreateFolder(path);
  return true;
}

}  // namespace zeb
