// The steps single-file and multi-file copies share: making the target
// folder, taking an existing file out of the way, and a patch's attributes.
#include <string>

#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "engine/file_copy.h"
#include "engine/file_phase.h"
#include "engine/install_failure.h"
#include "engine/install_journal.h"
#include "engine/overwrite_backup.h"
#include "engine/system_files.h"
#include "log/installation_log.h"

namespace zeb {

bool IsPatchOrUpgradeRun(const RunState& state) { return state.InstallType == kPatch; }

bool Is64BitMode(const RunState& state) {
  return state.settings.program.InstallAs64Bit && state.facts.Is64BitWindows;
}

bool CreateTargetFolder(Run& run, const EntryWork& work, const std::string& folder,
                        const std::string& sourceFolder) {
  std::uint32_t attributes = 0;
  if (run.state.RunningFromCd) {
    try {
      attributes = GetAttributes(run, sourceFolder);
    } catch (const RunTimeError&) {
    }
  }
  FolderPathMade made =
      CreateFolderPath(run, folder, work.index, false, false, run.state.RunningFromCd, attributes);
  if (made.error) throw *made.error;
  return made.folderMade;
}

bool PrepareTargetFolder(Run& run, const EntryWork& work, const std::string& folder,
                         const std::string& sourceFolder) {
  if (FolderExists(run, folder)) return false;
  WriteTimedLogLine(run, " - The target folder does not exist");
  WriteTimedLogLine(run, " - Creating target folder: " + folder);
  return CreateTargetFolder(run, work, folder, sourceFolder);
}

Replacement RemoveOverwrittenFile(Run& run, const EntryWork& work, const std::string& source,
                                  const std::string& target, std::uint32_t& attributes) {
  RunState& state = run.state;
  WriteTimedLogLine(run, " - Change original file attribute to normal");
  attributes = 0;
  try {
    attributes = GetAttributes(run, target);
  } catch (const RunTimeError&) {
  }
  WriteTimedLogLine(run, " - Original file attributes: " + std::to_string(attributes));
  RecordAhead(run, journal_record::Attributes, target + "<TO>" + std::to_string(attributes));
  SetAttributes(run, target, platform::attributes::Normal);
  const std::string name = target.substr(target.rfind('\\') + 1);
  // A failed backup gives the file its attributes back, so that a roll-back
  // leaves it as it was; when errors are passed over it is made normal again
  // for the removal.
  bool backupFailed = false;
  AttemptStep(work, [&] {
    try {
      BackUpOverwrittenFile(run, target, name);
    } catch (const RunTimeError&) {
      backupFailed = true;
      SetAttributes(run, target, attributes);
      throw;
    }
  });
  if (backupFailed) SetAttributes(run, target, platform::attributes::Normal);
  WriteTimedLogLine(run, " - Remove original file");
  if (run.machine.files().DeleteFile(target)) return Replacement::Removed;

  // The file is in use: it is replaced at the next restart.
  if (state.InstallScope == 2) FailInstallationOnFileInUse(run);
  ++state.journal.InUseCount;
  const bool is64 = Is64BitMode(state);
  WriteTimedLogLine(run, is64 ? " - Call InUseProcess (64-bit)" : " - Call InUseProcess (32-bit)");
  AttemptStep(work,
              [&] { InUseProcess(run, state.journal.InUseCount, source, target, false, is64); });
  // The file in use is still the earlier one: only once its replacement is
  // arranged is it the installation's.
  RecordAhead(run, journal_record::File, target);
  state.journal.InstalledFiles.push_back(target);
  WriteTimedLogLine(run, " - Done processing this file");
  return Replacement::InUse;
}

void RestorePatchedAttributes(Run& run, const std::string& target, std::uint32_t attributes) {
  WriteTimedLogLine(run, " - Since this is a patch install, we're going to set the file "
                         "attributes to match the overwritten file");
  WriteTimedLogLine(run, " - File attributes to set: " + std::to_string(attributes));
  SetAttributes(run, target, attributes == 0 ? platform::attributes::Normal : attributes);
  bool set = false;
  try {
    set = GetAttributes(run, target) == attributes;
  } catch (const RunTimeError&) {
  }
  WriteTimedLogLine(run, set ? " - Attributes set" : " - Attributes NOT set");
}

}  // namespace zeb
