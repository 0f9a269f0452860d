// Opening the log: its name, the copies earlier runs left, and the folders
// tried in order (the setup folder, or the temporary folder for a package
// unpacked there; then the program folder, the temporary folder and the
// Windows folder).
#include <string>
#include <vector>

#include "core/run_control.h"
#include "definition/program_info.h"
#include "log/installation_log.h"

namespace zeb {
namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder + "\\" + name;
}

// Removes a copy an earlier run left in the folder; errors are ignored. An
// empty folder (no program folder chosen yet) is not a place to look.
void RemoveOldCopy(Run& run, const std::string& folder, bool resetAttributes) {
  if (folder.empty()) return;
  platform::FileSystem& files = run.machine.files();
  std::string path = InFolder(folder, run.state.LogFileName);
  if (resetAttributes) (void)files.SetAttributes(path, platform::attributes::Normal);
  (void)files.DeleteFile(path);
}

bool FolderCanBeRead(Run& run, const std::string& folder) {
  return !folder.empty() && run.machine.files().FindFiles(InFolder(folder, "*")).ok();
}

// The folders to try, in order.
std::vector<std::string> CandidateFolders(Run& run) {
  const RunState& state = run.state;
  const std::string& setupFolder = run.destination.InitCurrentDir;
  // A self-extracting package unpacks below the temporary folder; its log
  // belongs in the temporary folder itself.
  bool unpackedInTemp = !state.facts.TempFolder.empty() &&
                        setupFolder.find(state.facts.TempFolder) != std::string::npos;
  bool useTemp = unpackedInTemp || !FolderCanBeRead(run, setupFolder);
  return {useTemp ? state.facts.TempFolder : setupFolder, run.destination.ProgramPath,
          state.facts.TempFolder, state.facts.WindowsFolder};
}

[[noreturn]] void RefuseWithoutLog(Run& run) {
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, "The Installation Log file cannot be created.");
  } else {
    ShowNotice(run,
               "Setup Error: The Installation Log file cannot be created.  The program cannot be "
               "installed.");
  }
  EndSetupRun(run);
}

}  // namespace

void OpenLog(Run& run) {
  RunState& state = run.state;
  CloseLogFile(run);  // at most one open log
  state.LogFileName = "Install Log-" + SafeProgramName(state.settings.program.ProgramName) + ".txt";
  state.LogFilePath.clear();

  RemoveOldCopy(run, state.facts.TempFolder, true);
  RemoveOldCopy(run, run.destination.InitCurrentDir, true);
  RemoveOldCopy(run, run.destination.ProgramPath, true);
  RemoveOldCopy(run, state.facts.WindowsFolder, false);

  // "/LOG=": the caller's file comes first.
  std::vector<std::string> paths;
  if (!state.switches.logPath.empty()) paths.push_back(state.switches.logPath);
  for (const std::string& folder : CandidateFolders(run)) {
    if (!folder.empty()) paths.push_back(InFolder(folder, state.LogFileName));
  }
  for (const std::string& path : paths) {
    auto file = run.machine.files().OpenForWriting(path, platform::WriteMode::CreateAlways);
    if (!file) continue;
    state.LogFileHandle = *file;
    state.LogFilePath = path;
    state.LogPendingText.clear();
    state.LogFlushedAtTick = run.machine.clock().TickCount();
    return;
  }
  RefuseWithoutLog(run);
}

}  // namespace zeb
