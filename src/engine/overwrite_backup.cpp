#include "engine/overwrite_backup.h"

#include "core/file_checks.h"
#include "core/run_time_error.h"
#include "engine/backup_store.h"
#include "engine/file_copy.h"
#include "engine/install_journal.h"
#include "log/installation_log.h"

namespace zeb {
namespace {

void CreateBackupFolder(Run& run, const std::string& folder) {
  ThrowIfFailed(run.machine.files().CreateFolder(folder));
}

// At the first overwrite of the run: the next free numbered folder.
void ChooseBackupFolder(Run& run) {
  RunState& state = run.state;
  const std::string backups = OverwriteBackupsFolder(run);
  if (!FolderExists(run, backups)) {
    WriteTimedLogLine(run, " - Make OverwriteFileBackups folder");
    RecordAhead(run, journal_record::OverwriteFolder, "1");
    CreateBackupFolder(run, backups);
    state.journal.OverwriteFolderNumber = 1;
    CreateBackupFolder(run, OverwriteBackupFolder(run));
    WriteTimedLogLine(run, " - OverwriteFileBackups folder created");
    return;
  }
  state.journal.OverwriteFolderNumber = 1;
  while (FolderExists(run, OverwriteBackupFolder(run))) ++state.journal.OverwriteFolderNumber;
  const std::string number = std::to_string(state.journal.OverwriteFolderNumber);
  RecordAhead(run, journal_record::OverwriteFolder, number);
  WriteTimedLogLine(run, " - Make OverwriteFileBackups #" + number + " folder");
  CreateBackupFolder(run, OverwriteBackupFolder(run));
  WriteTimedLogLine(run, " - OverwriteFileBackups #" + number + " folder created");
}

void OpenOverwriteIndex(Run& run) {
  RunState& state = run.state;
  if (state.OverwriteIndexHandle != platform::FileHandle::Invalid) return;
  platform::FileSystem& files = run.machine.files();
  const std::string index = OverwriteIndexPath(run);
  platform::WriteMode mode = platform::WriteMode::CreateAlways;
  if (!FileExists(run, index)) {
    WriteTimedLogLine(run, " - Start OverwriteFileBackups index file in folder " +
                               std::to_string(state.journal.OverwriteFolderNumber));
  } else {
    WriteTimedLogLine(run, " - Open OverwriteFileBackups index file for append");
    (void)files.SetAttributes(index, platform::attributes::Normal);
    mode = platform::WriteMode::Append;
  }
  platform::Result<platform::FileHandle> handle = files.OpenForWriting(index, mode);
  if (!handle) throw RunTimeErrorFrom(handle.error());
  state.OverwriteIndexHandle = *handle;
  state.OverwriteIndexUsed = true;
}

// The name, or, when the backup folder already holds it, the name with
// "1", then "12", "123" ... appended.
std::string FreeBackupName(Run& run, const std::string& folder, const std::string& name) {
  if (!FileExists(run, folder + "\\" + name)) return name;
  WriteTimedLogLine(run, " - A file with that name already exists in the backup folder - renaming");
  std::string candidate = name + "1";
  for (int counter = 2; FileExists(run, folder + "\\" + candidate); ++counter) {
    candidate += std::to_string(counter);
  }
  return candidate;
}

}  // namespace

std::string OverwriteBackupsFolder(const Run& run) {
  return OverwriteBackupsFolder(run.destination.ProgramPath);
}

std::string OverwriteBackupFolder(const Run& run) {
  return OverwriteBackupFolder(run.destination.ProgramPath,
                               run.state.journal.OverwriteFolderNumber);
}

std::string OverwriteIndexPath(const Run& run) {
  return OverwriteIndexPath(run.destination.ProgramPath, run.state.journal.OverwriteFolderNumber);
}

void BackUpOverwrittenFile(Run& run, const std::string& path, const std::string& name) {
  if (run.state.journal.OverwriteCount == 1) ChooseBackupFolder(run);
  OpenOverwriteIndex(run);
  WriteTimedLogLine(run, " - Back up original file to OverwriteFileBackups folder");
  const std::string folder = OverwriteBackupFolder(run);
  const std::string backupName = FreeBackupName(run, folder, name);
  const std::string backup = folder + "\\" + backupName;
  RecordAhead(run, journal_record::Backup, backup + "<TO>" + path);
  CopyOneFile(run, path, backup);
  try {
    WriteOverwriteIndexLine(run, run.state.OverwriteIndexHandle, {backupName, path});
  } catch (const RunTimeError&) {
    // A backup the index does not name is never put back nor removed: it
    // goes now, and the original has not been touched yet.
    (void)run.machine.files().DeleteFile(backup);
    throw;
  }
}

void CloseOverwriteIndex(Run& run) {
  RunState& state = run.state;
  if (state.OverwriteIndexHandle == platform::FileHandle::Invalid) return;
  (void)run.machine.files().CloseFile(state.OverwriteIndexHandle);
  state.OverwriteIndexHandle = platform::FileHandle::Invalid;
}

}  // namespace zeb
