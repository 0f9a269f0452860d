#include "core/file_checks.h"
#include "engine/backup_store.h"
#include "engine/uninstall_information.h"

namespace zeb {

void ChooseUninstallFileName(Run& run) {
  const std::string& folder = run.destination.ProgramPath;
  std::string path = UninstallDefinitionPath(folder, 0);
  for (int n = 1; n <= kLastUninstallFileNumber && FileExists(run, path); ++n) {
    path = UninstallDefinitionPath(folder, n);
  }
  run.state.UninstallDefinitionPath = path;
}

}  // namespace zeb
