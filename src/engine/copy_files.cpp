// The file phase: the pre-check for files already in the program folder,
// then every copy-list entry in order (system file, uninstaller, pattern or
// single file) under its error mode, then the closing of the overwrite
// backups and the notices. An error under stop-on-error processing fails
// the installation.
#include "base/text_rules.h"
#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "core/run_control.h"
#include "engine/file_copy.h"
#include "engine/file_phase.h"
#include "engine/install_failure.h"
#include "engine/overwrite_backup.h"
#include "engine/progress_steps.h"
#include "engine/rollback.h"
#include "engine/system_files.h"
#include "log/installation_log.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

constexpr int kFilePhaseSteps = 11;
constexpr const char* kFolderNotFound = "<FOLDERNOTFOUND>";

bool IsSystemFileTarget(const Run& run, const std::string& target) {
  const std::string& system = run.state.facts.SystemFolder;
  return (!system.empty() && text::ContainsIgnoringCase(target, system)) ||
         text::ContainsIgnoringCase(target, "<SYSTEMFOLDER64BIT>") ||
         text::ContainsIgnoringCase(target, "<SYSTEMFOLDER32BIT>");
}

// A single-file target that already lies in the program folder.
bool AnyTargetAlreadyExists(Run& run) {
  const RunState& state = run.state;
  for (std::size_t i = 1; i <= state.InstallEntries.size(); ++i) {
    const InstallEntry& entry = state.InstallEntries[i - 1];
    if (i == state.UninstallerEntry) continue;
    if (IsSystemFileTarget(run, entry.Target) || entry.Source.find("*.") != std::string::npos) {
      continue;
    }
    if (text::ContainsIgnoringCase(entry.Target, run.destination.ProgramPath) &&
        FileExists(run, entry.Target)) {
      return true;
    }
  }
  return false;
}

void ReportFilesExist(Run& run) {
  const std::string notice = LoadText(run, 36);
  if (run.state.SilentLevel == 0) ShowNotice(run, notice);
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, "One or more of the files that need to be installed already exist in "
                          "the target folder.");
  }
}

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  std::size_t slash = path.rfind('\\');
  folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}

void ProcessEntry(Run& run, EntryWork& work, FilePhaseProgress& progress) {
  const InstallEntry& entry = run.state.InstallEntries[work.index - 1];
  if (text::ContainsIgnoringCase(entry.Target, kFolderNotFound)) {
    WriteTimedLogLine(run, " - ERROR: The folder could not be located - NOT copied.");
    throw RunTimeError{error_number::PathNotFound, "The folder could not be located"};
  }
  WriteTimedLogLine(run, " - Getting just the folder path and just the filename of the TARGET");
  SplitPath(entry.Target, work.targetFolder, work.targetName);
  WriteTimedLogLine(run, " - Getting just the folder path and just the filename of the SOURCE");
  SplitPath(entry.Source, work.sourceFolder, work.sourceName);

  WriteTimedLogLine(run, " - Starting Conditional Testing");
  try {
    RestoreSystemFileRedirection(run);
  } catch (const RunTimeError& error) {
    FailInstallation(run, error);  // whatever the entry's error mode
  }
  if (IsSystemFileTarget(run, entry.Target)) {
    ProcessSystemFile(run, work.index);
    return;
  }
  WriteTimedLogLine(run, " - File is not a system file");
  work.targetFolderMade = PrepareTargetFolder(run, work, work.targetFolder, work.sourceFolder);
  if (work.index == run.state.UninstallerEntry) {
    CopyUninstallerEntry(run, work);
  } else if (work.sourceName.find("*.") != std::string::npos) {
    CopyMultipleFiles(run, work, progress);
  } else {
    CopySingleFile(run, work);
  }
}

// The steps 11 of the bar that the entries advance: entries 1, 1 +
// interval, ... (at most 11); what is left goes to the folders of the
// first multi-file entry.
std::size_t EntryStepInterval(std::size_t count) {
  return count < kFilePhaseSteps ? 1 : count / kFilePhaseSteps;
}

bool EntryAdvancesProgress(std::size_t index, std::size_t interval) {
  return (index - 1) % interval == 0 && (index - 1) / interval < kFilePhaseSteps;
}

void FinishOverwriteBackups(Run& run) {
  if (!run.state.OverwriteIndexUsed) return;
  WriteTimedLogLine(run, " - Make overwrite index file read-only");
  SetAttributes(run, OverwriteIndexPath(run), platform::attributes::ReadOnly);
  WriteTimedLogLine(run, " - Make OverwriteFileBackups folder hidden");
  SetAttributes(run, OverwriteBackupFolder(run), platform::attributes::Hidden);
  SetAttributes(run, OverwriteBackupsFolder(run), platform::attributes::Hidden);
}

}  // namespace

void CopyFiles(Run& run) {
  RunState& state = run.state;
  WriteTimedLogLine(run, " - VersionInfo object initiated");
  state.journal.OverwriteCount = 0;
  if (!IsPatchOrUpgradeRun(state)) {
    WriteTimedLogLine(run, " - Check to see if any files to copy already exist in the path the "
                           "user wants to install to");
    if (AnyTargetAlreadyExists(run)) {
      state.FilesExistAbort = true;
      ReportFilesExist(run);
      return;
    }
  }
  state.journal.SystemBackupCount = 0;
  state.journal.CreatedFolders.clear();
  state.journal.InstalledFiles.clear();
  state.journal.UninstallerCopiedByRun = false;
  state.SkippedFileFlag = false;
  state.OverwriteIndexUsed = false;

  const std::size_t count = state.InstallEntries.size();
  const std::size_t interval = EntryStepInterval(count);
  FilePhaseProgress progress;
  progress.folderSteps =
      kFilePhaseSteps - static_cast<int>(std::min<std::size_t>(count, kFilePhaseSteps));

  WriteTimedLogLine(run, " - Start looping through files to install");
  for (std::size_t i = 1; i <= count && !state.FilesExistAbort; ++i) {
    if (EntryAdvancesProgress(i, interval)) {
      AdvanceProgress(run);
    } else {
      LetUserInputRun(run);
    }
    const InstallEntry& entry = state.InstallEntries[i - 1];
    EntryWork work;
    work.index = i;
    work.ignoreErrors = entry.ErrorMode < 1;
    WriteLogLine(run, "");
    WriteTimedLogLine(run, " - Processing file (ERROR MODE " + std::to_string(entry.ErrorMode) +
                               "): " + entry.Source + "<TO>" + entry.Target);
    try {
      ProcessEntry(run, work, progress);
    } catch (const RunTimeError& error) {
      if (!work.ignoreErrors) FailInstallation(run, error);
    }
  }
  AdvanceProgress(run, progress.keptSteps + (progress.multiFileReached ? 0 : progress.folderSteps));
  SortCreatedFolders(state.journal.CreatedFolders);

  if (state.OverwriteIndexHandle != platform::FileHandle::Invalid) {
    WriteLogLine(run, "");
    WriteTimedLogLine(run, " - Close overwrite index file");
    CloseOverwriteIndex(run);
  }
  try {
    RestoreSystemFileRedirection(run);
  } catch (const RunTimeError& error) {
    FailInstallation(run, error);
  }
  if (state.FilesExistAbort) {
    RollBack(run);
    ReportFilesExist(run);
    return;
  }
  FinishOverwriteBackups(run);
  if (state.SkippedFileFlag && state.SilentLevel == 0) {
    ShowNotice(run, "Important notice: The program is still in the process of installing and it "
                    "will continue when you close this message, HOWEVER you need to be aware that "
                    "one or more files were unable to be successfully installed.  Most likely the "
                    "program will still operate successfully, but be aware that it may not do so "
                    "and you may wish to just uninstall it.");
  }
  HideSystemFileBackups(run);
}

}  // namespace zeb
