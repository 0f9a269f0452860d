#include "engine/interrupted_installation.h"

#include <utility>

#include "core/file_checks.h"
#include "core/run_control.h"
#include "engine/file_copy.h"
#include "engine/install_journal.h"
#include "engine/rollback.h"

namespace zeb {
namespace {

// The roll-back works on the run's own record: it is lent the interrupted
// run's record for the time, and gets its own back after.
void RollBackInterrupted(Run& run, JournalContents contents) {
  RunState& state = run.state;
  ProgramSettings& program = state.settings.program;
  SortCreatedFolders(contents.journal.CreatedFolders);

  Journal ownJournal = std::exchange(state.journal, std::move(contents.journal));
  Destination ownDestination = run.destination;
  run.destination.ProgramPath = contents.programPath;
  run.destination.ProgramPathMade = contents.programPathMade;
  std::string ownTarget = std::exchange(state.UninstallerTarget, contents.uninstallerTarget);
  std::string ownRunFolder = std::exchange(state.RunFolder, contents.runFolder);
  const platform::FileHandle ownIndex =
      std::exchange(state.OverwriteIndexHandle, platform::FileHandle::Invalid);
  const bool ownInstallAs64Bit = std::exchange(program.InstallAs64Bit, contents.registryMode != 0);
  const bool ownRegistryAs64Bit =
      std::exchange(program.ProcessRegistryAs64Bit, contents.registryMode == 1);
  const bool ownNoRestore = std::exchange(state.settings.miscellaneous.NoSystemRestore,
                                          state.journal.RestorePointSequence == 0);

  UndoRecordedChanges(run);

  state.journal = std::move(ownJournal);
  run.destination = std::move(ownDestination);
  state.UninstallerTarget = std::move(ownTarget);
  state.RunFolder = std::move(ownRunFolder);
  state.OverwriteIndexHandle = ownIndex;
  program.InstallAs64Bit = ownInstallAs64Bit;
  program.ProcessRegistryAs64Bit = ownRegistryAs64Bit;
  state.settings.miscellaneous.NoSystemRestore = ownNoRestore;
}

void TellUser(Run& run, const JournalContents& contents) {
  const RunState& state = run.state;
  // Nobody is there to read it in a very silent or unattended run: the log
  // of this run says it.
  if (state.SilentLevel == 2 || state.switches.unattended) return;
  const std::string name =
      contents.programName.empty() ? state.settings.program.ProgramName : contents.programName;
  ShowNotice(run, "The last installation of " + name +
                      " was stopped before it was complete, and it left the program half "
                      "installed. Setup will now undo that installation and put your computer "
                      "back the way it was before it.");
}

}  // namespace

void RecoverInterruptedInstallation(Run& run) {
  RunState& state = run.state;
  platform::FileSystem& files = run.machine.files();
  const std::string name = JournalFileName(state.settings.program.ProgramName);
  for (const std::string& folder : JournalFolders(run)) {
    const std::string path = folder + "\\" + name;
    if (!FileExists(run, path)) continue;
    platform::Result<std::string> bytes = files.ReadFile(path);
    if (!bytes) continue;
    std::optional<JournalContents> contents = ReadJournal(run.machine.locale().AnsiToUtf8(*bytes));
    if (!contents) {
      state.RecoveryLogLines.push_back(
          " - An installation journal that this version of Setup cannot read was left alone: " +
          path);
      continue;
    }
    // Only a journal this run can take away is acted on.
    if (!files.SetAttributes(path, platform::attributes::Normal).ok()) continue;
    if (contents->changeCount > 0) TellUser(run, *contents);
    const std::size_t changes = contents->changeCount;
    RollBackInterrupted(run, std::move(*contents));
    (void)files.DeleteFile(path);
    state.RecoveryLogLines.push_back(
        " - An installation that was stopped before it was complete was rolled back (" +
        std::to_string(changes) + " recorded changes): " + path);
  }
}

}  // namespace zeb
