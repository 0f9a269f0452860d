#include "session/destination_folder.h"

#include <vector>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_time_error.h"
#include "engine/install_failure.h"
#include "engine/install_journal.h"
#include "platform/files.h"

namespace zeb {
namespace {

bool IsDriveRoot(const std::string& folder) {
  return folder.size() <= 3 && folder.size() >= 2 && folder[1] == ':';
}

// Creates one folder; a failure fails the installation.
void CreateOrFail(Run& run, const std::string& folder) {
  platform::Status created = run.machine.files().CreateFolder(folder);
  if (!created.ok()) FailInstallation(run, RunTimeErrorFrom(created.error()));
}

// The missing levels of the folder, from the shallowest that can be
// created (tested by creating and removing it) down to the folder itself.
std::vector<std::string> MissingLevels(Run& run, const std::string& folder) {
  std::vector<std::string> levels;
  for (std::string level = folder; !level.empty() && !IsDriveRoot(level);
       level = text::FolderOf(level)) {
    if (FolderExists(run, level)) break;
    levels.insert(levels.begin(), level);
    platform::FileSystem& files = run.machine.files();
    if (files.CreateFolder(level).ok()) {
      (void)files.RemoveFolder(level);
      break;
    }
  }
  return levels;
}

}  // namespace

std::string ProgramFolderName(const RunState& state) {
  return state.settings.program.InitialFolder.empty()
             ? state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix
             : state.settings.program.InitialFolder;
}

bool PrepareDestinationFolder(Run& run, FrontEnd& frontEnd) {
  Destination& destination = run.destination;
  const RunState& state = run.state;
  std::string& path = destination.ProgramPath;
  const std::string name = ProgramFolderName(state);
  const std::string defaultFolder = destination.progpath + "\\" + name;
  if (text::EqualsIgnoringCase(path, defaultFolder) && !destination.dlpath) {
    RecordDestinationAhead(run, path, {});
    CreateOrFail(run, path);
    destination.ProgramPathMade = true;
    return true;
  }
  const bool isBase =
      !destination.progpath.empty() && text::EqualsIgnoringCase(path, destination.progpath);
  const bool isProgramFiles =
      !state.ProgramFilesFolder.empty() && text::EqualsIgnoringCase(path, state.ProgramFilesFolder);
  if (isBase || isProgramFiles) {
    path += "\\" + name;
    // The program's folder may be there already: it is used as it is.
    if (!FolderExists(run, path)) {
      RecordDestinationAhead(run, path, {});
      CreateOrFail(run, path);
      destination.ProgramPathMade = true;
    }
    return true;
  }
  if (FolderExists(run, path)) return true;
  const std::vector<std::string> levels = MissingLevels(run, path);
  if (!frontEnd.AskToCreateFolder()) return false;
  RecordDestinationAhead(run, path, {levels.rbegin(), levels.rend()});
  for (const std::string& level : levels) CreateOrFail(run, level);
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    run.state.journal.CreatedProgramFolders.push_back(*level);
  }
  destination.ProgramPathMade = true;
  return true;
}

}  // namespace zeb
