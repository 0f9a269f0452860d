// Copy-list entry 1: the uninstaller, extracted to a temporary copy. An
// uninstaller already in place is replaced only by a newer version; the
// temporary copy is always removed. It is not an installed file.
#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "engine/file_copy.h"
#include "engine/file_phase.h"
#include "engine/install_journal.h"
#include "engine/system_files.h"
#include "log/installation_log.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

void CopyUninstaller(Run& run, const EntryWork& work, const InstallEntry& entry) {
  WriteTimedLogLine(run, " - Copy the source Uninstall file to the target");
  AttemptStep(work, [&] { CopyOneFile(run, entry.Source, entry.Target); });
  WriteTimedLogLine(run, " - Uninstall file copied successfully");
}

void ReplaceOlderUninstaller(Run& run, const EntryWork& work, const InstallEntry& entry) {
  WriteTimedLogLine(run, " - Uninstall file already exists");
  WriteTimedLogLine(run, " - Getting version info of the SOURCE Uninstall file");
  FileVersion source = ReadFileVersion(run, entry.Source);
  if (!source.success) return;
  WriteTimedLogLine(run, " - Source version: " + VersionText(source));
  WriteTimedLogLine(run, " - Getting version info of the already existing Uninstall file");
  FileVersion target = ReadFileVersion(run, entry.Target);
  if (!target.success) return;
  WriteTimedLogLine(run, " - Target version: " + VersionText(target));
  switch (CompareVersions(run, VersionText(source), VersionText(target), false)) {
    case -1:
      WriteTimedLogLine(run, " - They are the same versions - don't copy this file");
      return;
    case 0:
      WriteTimedLogLine(run, " - The source is older than the already existing file - don't copy");
      return;
    default:
      break;
  }
  WriteTimedLogLine(run, " - The source Uninstall file is a greater version than the already "
                         "existing one");
  WriteTimedLogLine(run, " - Set file attributes of already existing Uninstall file to normal");
  SetAttributes(run, entry.Target, platform::attributes::Normal);
  WriteTimedLogLine(run, " - Delete the already existing Uninstall file");
  (void)run.machine.files().DeleteFile(entry.Target);
  CopyUninstaller(run, work, entry);
}

}  // namespace

void CopyUninstallerEntry(Run& run, const EntryWork& work) {
  const InstallEntry& entry = run.state.InstallEntries[work.index - 1];
  WriteTimedLogLine(run, " - This is the uninstall file");
  WriteTimedLogLine(run, " - Check to see if uninstall file already exists");
  if (!FileExists(run, entry.Target)) {
    WriteTimedLogLine(run, " - Uninstall file does not already exist");
    RecordAhead(run, journal_record::Uninstaller, entry.Target);
    CopyUninstaller(run, work, entry);
    run.state.journal.UninstallerCopiedByRun = FileExists(run, entry.Target);
  } else {
    ReplaceOlderUninstaller(run, work, entry);
  }
  WriteTimedLogLine(run, " - Removing source uninstall file");
  (void)run.machine.files().DeleteFile(run.state.UninstallerTempCopy);
}

}  // namespace zeb
