#include "uninstaller/sim/sim_uninstaller.h"

#include "forms/headless/headless_backend.h"
#include "platform/resources.h"
#include "platform/sim/computer.h"
#include "uninstaller/uninstaller.h"

namespace zeb::uninstaller {
namespace {

// Removes the program file and the emptied folders at once: on the
// simulated computer the program's file is not held while it runs.
class ImmediateSelfRemoval final : public SelfRemoval {
 public:
  explicit ImmediateSelfRemoval(sim::Computer& computer) : computer_(computer) {}

  void RemoveAfterExit(const std::string& programPath,
                       const std::vector<std::string>& foldersToRemoveIfEmpty) override {
    platform::FileSystem& files = computer_.files();
    (void)files.SetAttributes(programPath, platform::attributes::Normal);
    (void)files.DeleteFile(programPath);
    for (const std::string& folder : foldersToRemoveIfEmpty) (void)files.RemoveFolder(folder);
  }

 private:
  sim::Computer& computer_;
};

std::uint32_t RunSimUninstaller(sim::Computer& computer, const std::string&) {
  toolkit::headless::HeadlessBackend forms;
  ImmediateSelfRemoval selfRemoval(computer);
  const sim::ProcessContext& process = computer.CurrentProcess();
  const std::string programPath = process.executablePath;
  const std::string arguments = process.commandArguments;
  return RunUninstaller(computer, forms, programPath, arguments, selfRemoval);
}

}  // namespace

void InstallSimUninstaller(sim::Computer& computer) {
  computer.SetResource(platform::resource_type::RawData, 5u, kSimUninstallerBytes);
  computer.RegisterProgramByContents(kSimUninstallerBytes, RunSimUninstaller);
}

void RegisterSimUninstaller(sim::Computer& computer, const std::string& programPath) {
  computer.RegisterProgram(programPath, RunSimUninstaller);
}

}  // namespace zeb::uninstaller
