// The pieces the file phase (CopyFiles) is made of, shared by its files.
#pragma once

#include <cstddef>
#include <string>

#include "core/run.h"
#include "core/run_time_error.h"

namespace zeb {

// The progress steps the file phase still owes the wizard's progress bar
// that go to the folders of the first multi-file entry reached.
struct FilePhaseProgress {
  int folderSteps = 0;  // R: 11 minus the steps the entries advance
  bool multiFileReached = false;
  int keptSteps = 0;  // folder steps that found no folder, advanced at the end
};

// One copy-list entry while it is processed.
struct EntryWork {
  std::size_t index = 0;  // 1-based
  bool ignoreErrors = false;
  std::string sourceFolder;
  std::string sourceName;
  std::string targetFolder;
  std::string targetName;
  bool targetFolderMade = false;  // made by the target-folder step, so empty then
};

// A plain installation, or an upgrade or patch (InstallType "Patch"), which
// replaces existing files.
bool IsPatchOrUpgradeRun(const RunState& state);

// 64-bit mode: a 64-bit installation on 64-bit Windows.
bool Is64BitMode(const RunState& state);

// Runs one step of an entry. With ignore-errors processing a run-time error
// is dropped and the result is false; otherwise it propagates.
template <class Step>
bool AttemptStep(const EntryWork& work, Step&& step) {
  try {
    step();
    return true;
  } catch (const RunTimeError&) {
    if (!work.ignoreErrors) throw;
    return false;
  }
}

// Creates the folder as the target-folder step does; raises the error
// CreateFolderPath met. True when the folder itself was made by this call
// (and so holds nothing yet); false when its making failed and errors are
// passed over.
bool CreateTargetFolder(Run& run, const EntryWork& work, const std::string& folder,
                        const std::string& sourceFolder);

// The target-folder step: logs and creates the target folder when it is
// missing. True when it made the folder (as CreateTargetFolder).
bool PrepareTargetFolder(Run& run, const EntryWork& work, const std::string& folder,
                         const std::string& sourceFolder);

// Whether an existing file was taken out of the way for the new one.
enum class Replacement { Removed, InUse };

// Clears the existing target's attributes (remembered in `attributes`),
// backs it up and deletes it; a failed delete hands the file to the in-use
// processing (or fails a current-user installation).
Replacement RemoveOverwrittenFile(Run& run, const EntryWork& work, const std::string& source,
                                  const std::string& target, std::uint32_t& attributes);

// A patch gives the new file the attributes of the file it replaced.
void RestorePatchedAttributes(Run& run, const std::string& target, std::uint32_t attributes);

void CopySingleFile(Run& run, const EntryWork& work);
void CopyMultipleFiles(Run& run, const EntryWork& work, FilePhaseProgress& progress);
void CopyUninstallerEntry(Run& run, const EntryWork& work);

}  // namespace zeb
