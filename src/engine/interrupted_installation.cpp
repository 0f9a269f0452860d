#include "engine/interrupted_installation.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_control.h"
#include "engine/backup_store.h"
#include "engine/file_copy.h"
#include "engine/install_journal.h"
#include "engine/registration.h"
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

  // A 64-bit installation named its files with file-system redirection off,
  // as its roll-back undoes them.
  const bool view64 = contents.registryMode != 0 && state.facts.Is64BitWindows;
  if (view64) (void)run.machine.files().DisableWow64FsRedirection();
  UndoRecordedChanges(run);
  if (view64) (void)run.machine.files().RevertWow64FsRedirection();

  state.journal = std::move(ownJournal);
  run.destination = std::move(ownDestination);
  state.UninstallerTarget = std::move(ownTarget);
  state.RunFolder = std::move(ownRunFolder);
  state.OverwriteIndexHandle = ownIndex;
  program.InstallAs64Bit = ownInstallAs64Bit;
  program.ProcessRegistryAs64Bit = ownRegistryAs64Bit;
  state.settings.miscellaneous.NoSystemRestore = ownNoRestore;
}

// The overwrite index the ended run was writing may end in a line cut short,
// whose path is not whole: it goes before the index is read.
void CutTornIndexLine(Run& run, const JournalContents& contents) {
  const std::int16_t number = contents.journal.OverwriteFolderNumber;
  if (number <= 0 || contents.programPath.empty()) return;
  platform::FileSystem& files = run.machine.files();
  const std::string index = OverwriteIndexPath(contents.programPath, number);
  platform::Result<std::string> text = files.ReadFile(index);
  if (!text || text->empty() || text->ends_with('\n')) return;
  const std::size_t end = text->rfind('\n');
  const std::uint32_t attributes =
      files.GetAttributes(index).value_or(platform::attributes::Normal);
  (void)files.SetAttributes(index, platform::attributes::Normal);
  (void)files.WriteFile(index, end == std::string::npos ? std::string() : text->substr(0, end + 1));
  (void)files.SetAttributes(index, attributes);
}

bool IsInstalledFile(const JournalContents& contents, const std::string& path) {
  return std::ranges::any_of(contents.journal.InstalledFiles, [&](const std::string& file) {
    return text::EqualsIgnoringCase(file, path);
  });
}

// Backups first: a system file whose replacement was ended after it was
// deleted comes back from its backup, as a failed replacement brings it
// back (an overwritten file comes back through the overwrite index, after
// the installed one is gone); a file in place (the earlier or the new one)
// stays, as a roll-back leaves replaced system files; and a backup of a file
// that is still the one backed up is not needed (the end came before the
// file was touched, perhaps before the overwrite index named the backup).
void SettleBackups(Run& run, const JournalContents& contents) {
  platform::FileSystem& files = run.machine.files();
  for (const KeptFile& file : contents.backups) {
    if (!FileExists(run, file.backup)) continue;
    if (!FileExists(run, file.path)) {
      if (IsInstalledFile(contents, file.path)) continue;
      if (files.CopyFile(file.backup, file.path, true)) (void)files.DeleteFile(file.backup);
      continue;
    }
    platform::Result<std::string> present = files.ReadFile(file.path);
    platform::Result<std::string> backup = files.ReadFile(file.backup);
    if (present && backup && *present == *backup) {
      (void)files.SetAttributes(file.backup, platform::attributes::Normal);
      (void)files.DeleteFile(file.backup);
    }
  }
}

// The attributes of the files the installation was about to replace, on
// the files that are there again; the last recorded first, so that the
// first (the file as the installation found it) wins.
void PutAttributesBack(Run& run, const std::vector<KeptFile>& attributes) {
  for (auto file = attributes.rbegin(); file != attributes.rend(); ++file) {
    if (FileExists(run, file->path)) {
      (void)run.machine.files().SetAttributes(file->path, file->attributes);
    }
  }
}

// The system files unregistered for their replacement are registered again,
// whichever is in place now (the earlier one, or the new one that was to be
// registered next), as a failed replacement registers the earlier one again.
void RegisterSystemFilesAgain(Run& run, const std::vector<std::pair<std::string, bool>>& files) {
  for (const auto& [path, is64] : files) {
    if (is64) {
      (void)RegisterServer64(run, run.state.facts.SystemFolder, path, false);
    } else if (FileExists(run, path)) {
      (void)RegisterServer32(run, path, false);
    }
  }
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

std::optional<RecoveredInstallation> RollBackJournalAt(
    Run& run, const std::string& path, const std::string& programFolder,
    const std::function<bool(const JournalContents&)>& beforeRollBack) {
  platform::FileSystem& files = run.machine.files();
  if (!FileExists(run, path)) return std::nullopt;
  platform::Result<std::string> bytes = files.ReadFile(path);
  if (!bytes) return std::nullopt;
  std::optional<JournalContents> contents = ReadJournal(run.machine.locale().AnsiToUtf8(*bytes));
  if (!contents) {
    run.state.RecoveryLogLines.push_back(
        " - An installation journal that this version of Setup cannot read was left alone: " +
        path);
    return std::nullopt;
  }
  if (!programFolder.empty() && !text::EqualsIgnoringCase(contents->programPath, programFolder)) {
    return std::nullopt;
  }
  // Only a journal this run can take away is acted on.
  if (!files.SetAttributes(path, platform::attributes::Normal).ok()) return std::nullopt;
  RecoveredInstallation recovered{contents->programName, contents->changeCount};
  if (recovered.changes > 0 && beforeRollBack && !beforeRollBack(*contents)) return std::nullopt;
  CutTornIndexLine(run, *contents);
  SettleBackups(run, *contents);
  const std::vector<KeptFile> attributes = contents->attributes;
  const std::vector<std::pair<std::string, bool>> registrations = contents->registrations;
  RollBackInterrupted(run, std::move(*contents));
  PutAttributesBack(run, attributes);
  RegisterSystemFilesAgain(run, registrations);
  (void)files.DeleteFile(path);
  run.state.RecoveryLogLines.push_back(
      " - An installation that was stopped before it was complete was rolled back (" +
      std::to_string(recovered.changes) + " recorded changes): " + path);
  return recovered;
}

void RecoverInterruptedInstallation(Run& run) {
  const std::string name = JournalFileName(run.state.settings.program.ProgramName);
  for (const std::string& folder : JournalFolders(run)) {
    (void)RollBackJournalAt(run, folder + "\\" + name, "", [&](const JournalContents& contents) {
      TellUser(run, contents);
      return true;
    });
  }
}

}  // namespace zeb
