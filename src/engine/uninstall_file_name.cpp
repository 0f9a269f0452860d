#include "core/file_checks.h"
#include "engine/uninstall_information.h"

namespace zeb {

void ChooseUninstallFileName(Run& run) {
  const std::string& folder = run.install.ProgramPath;
  constexpr int kLastNumber = 999;
  std::string path = folder + "\\ZEBun.dat";
  for (int n = 1; n <= kLastNumber && FileExists(run, path); ++n) {
    path = folder + "\\ZEBun" + std::to_string(n) + ".dat";
  }
  run.state.UninstallDefinitionPath = path;
}

}  // namespace zeb
