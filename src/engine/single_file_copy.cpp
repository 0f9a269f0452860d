// A copy-list entry that names one file.
#include "core/file_checks.h"
#include "engine/file_copy.h"
#include "engine/file_phase.h"
#include "engine/install_journal.h"
#include "log/installation_log.h"

namespace zeb {

void CopySingleFile(Run& run, const EntryWork& work) {
  RunState& state = run.state;
  const InstallEntry& entry = state.InstallEntries[work.index - 1];
  const bool patch = IsPatchOrUpgradeRun(state);
  const std::int16_t overwriteMode = patch ? 1 : entry.OverwriteMode;
  const std::string source = entry.Source;
  const std::string target = entry.Target;

  bool replaced = false;
  std::uint32_t attributes = 0;
  if (FileExists(run, target)) {
    // Only mode 1 replaces a file: any other mode keeps it, so no file is
    // ever replaced without its backup.
    if (overwriteMode != 1) {
      WriteTimedLogLine(run, " - File already exists and Overwrite mode is 0 - file not overwritten");
      return;
    }
    ++state.journal.OverwriteCount;
    WriteTimedLogLine(run, patch ? " - The file already exists but this is a patch install so "
                                   "we're gonna overwrite it"
                                 : " - The file already exists but OverWrite mode is set to 1 so "
                                   "we're gonna overwrite it");
    if (RemoveOverwrittenFile(run, work, source, target, attributes) == Replacement::InUse) return;
    replaced = true;
  }

  WriteTimedLogLine(run, " - Copying file");
  RecordAhead(run, journal_record::File, target);
  AttemptStep(work, [&] { CopyNewFile(run, source, target); });
  state.journal.InstalledFiles.push_back(target);
  WriteTimedLogLine(run, entry.ErrorMode >= 1 ? " - File copied successfully"
                                              : " - Unsure if successful copy - error mode is 0");
  if (patch && replaced) RestorePatchedAttributes(run, target, attributes);
}

}  // namespace zeb
