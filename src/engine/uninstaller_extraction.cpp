// Placing the uninstaller in the temp folder for the file phase to install:
// the program's own resource RCDATA 5, or, in test mode, the setup folder's
// ZEBUninstaller.exe.
#include <string>

#include "core/file_checks.h"
#include "engine/installation_driver.h"
#include "log/installation_log.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/resources.h"

namespace zeb {

namespace {
constexpr std::uint32_t kUninstallerResourceId = 5;
constexpr const char* kTestUninstallerName = "ZEBUninstaller.exe";
}  // namespace

void ExtractUninstaller(Run& run) {
  RunState& state = run.state;
  auto& files = run.machine.files();
  const std::string testUninstaller = state.SetupFolder + "\\" + kTestUninstallerName;
  if (FileExists(run, testUninstaller)) {
    WriteTimedLogLine(run,
                      " - Uninstaller TEST mode - using ZEBUninstaller.exe in current path instead "
                      "of extracting from resource");
    (void)files.DeleteFile(state.UninstallerTempCopy);
    (void)files.CopyFile(testUninstaller, state.UninstallerTempCopy, false);
  } else {
    WriteTimedLogLine(run,
                      " - Extract the uninstall program and temporarily place in user's temp "
                      "folder");
    const auto bytes = run.machine.resources().LoadResourceData(
        platform::resource_type::RawData, kUninstallerResourceId);
    (void)files.DeleteFile(state.UninstallerTempCopy);
    if (bytes) (void)files.WriteFile(state.UninstallerTempCopy, *bytes);
  }
  // The settings parser reserved entry 1 for the uninstaller.
  if (state.UninstallerEntry != 1 || state.InstallEntries.empty()) return;
  state.InstallEntries[0].Source = state.UninstallerTempCopy;
  state.InstallEntries[0].Target = state.UninstallerTarget;
}

}  // namespace zeb
