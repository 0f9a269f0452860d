// A copy-list entry with a pattern ("*." in its name), optionally with the
// tag <RECURSIVE>: every matching file of the source folder (and of its
// subfolders) goes to the same place below the destination folder.
#include <algorithm>
#include <set>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "engine/file_copy.h"
#include "engine/file_phase.h"
#include "engine/install_journal.h"
#include "engine/progress_steps.h"
#include "log/installation_log.h"
#include "platform/user_interface.h"

namespace zeb {
namespace {

constexpr std::size_t kMaxRecursiveFolders = 32760;

std::vector<std::string> SourceFoldersOf(Run& run, const std::string& sourceFolder, bool recursive) {
  std::vector<std::string> folders;
  if (recursive) {
    WriteTimedLogLine(run, " - Looking for subfolders for recursive copy");
    ListFolderTree(run, sourceFolder, "*.*", FolderTreeItems::Folders, true, false, folders);
    if (folders.size() > kMaxRecursiveFolders) {
      run.machine.ui().ShowMessageBox("CRITICAL ERROR: More than 32,760 subfolders were found in " +
                                          sourceFolder + ". This is more than ZEB Setup can handle.",
                                      "Error", platform::message_box::IconError);
      folders.clear();
    }
    WriteTimedLogLine(run, " - End looking for subfolders for recursive copy");
  }
  folders.push_back(sourceFolder);
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(folders.size());
  for (std::string& folder : folders) keyed.emplace_back(text::UpperCase(folder), std::move(folder));
  std::sort(keyed.begin(), keyed.end());
  folders.clear();
  for (auto& [key, folder] : keyed) folders.push_back(std::move(folder));
  return folders;
}

// Which folders advance the progress bar: the first multi-file entry
// reached spreads the steps the entries left over its folders.
struct FolderSteps {
  int steps = 0;
  std::size_t interval = 1;
  int taken = 0;

  FolderSteps(FilePhaseProgress& progress, std::size_t folderCount) {
    if (progress.multiFileReached) return;
    progress.multiFileReached = true;
    steps = progress.folderSteps;
    progress.folderSteps = 0;
    if (steps > 0 && folderCount - 1 >= static_cast<std::size_t>(steps)) {
      interval = (folderCount - 1) / static_cast<std::size_t>(steps);
    }
    const int found = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(steps), (folderCount - 1) / interval + 1));
    progress.keptSteps += steps - found;
  }

  void AtFolder(Run& run, std::size_t position) {
    if (taken < steps && position % interval == 0) {
      AdvanceProgress(run);
      ++taken;
    }
  }
};

// An existing file in a patch: backed up and replaced, keeping its attributes.
void PatchExistingFile(Run& run, const EntryWork& work, const std::string& source,
                       const std::string& target) {
  RunState& state = run.state;
  WriteTimedLogLine(run, " - This is a patch install and file already exists - we're gonna "
                         "overwrite it.");
  ++state.journal.OverwriteCount;
  std::uint32_t attributes = 0;
  if (RemoveOverwrittenFile(run, work, source, target, attributes) == Replacement::InUse) return;
  WriteTimedLogLine(run, " - Patch Copy file: " + source + "<TO>" + target);
  RecordAhead(run, journal_record::File, target);
  AttemptStep(work, [&] { CopyNewFile(run, source, target); });
  state.journal.InstalledFiles.push_back(target);
  RestorePatchedAttributes(run, target, attributes);
}

// The names copied into a target folder this entry has just made. The
// folder held nothing, so a name not copied into it yet is not there and
// needs no lookup. A name the file system could take for another one is
// still looked up: a name already copied (a source on a file system that
// tells case apart may hold two that differ only in case), a name with a
// "~" (the short name of another file), a name ending in a dot or a blank
// (which the file system drops) and a name with letters beyond ASCII
// (whose case rules are the file system's own).
class NewFolderNames {
 public:
  void Start(bool madeNow) {
    madeNow_ = madeNow;
    copied_.clear();
  }

  // Whether the name is surely not in the folder yet; it counts as copied
  // from here on.
  bool TakeKnownAbsent(const std::string& name) {
    if (!madeNow_ || !copied_.insert(text::UpperCase(name)).second) return false;
    if (name.empty() || name.find('~') != std::string::npos) return false;
    return name.back() != '.' && name.back() != ' ' && text::IsAsciiText(name);
  }

 private:
  bool madeNow_ = false;
  std::set<std::string> copied_;
};

// False when the whole file phase is to stop (a file already in the program folder).
bool CopyFolderFile(Run& run, const EntryWork& work, const std::string& source,
                    const std::string& target, const std::string& destination, bool knownAbsent) {
  RunState& state = run.state;
  const bool patch = IsPatchOrUpgradeRun(state);
  if (knownAbsent || !FileExists(run, target)) {
    WriteTimedLogLine(run, (patch ? " - Patch Copy file: " : " - Copy file: ") + source + "<TO>" + target);
    RecordAhead(run, journal_record::File, target);
    AttemptStep(work, [&] { CopyNewFile(run, source, target); });
    state.journal.InstalledFiles.push_back(target);
  } else if (patch) {
    PatchExistingFile(run, work, source, target);
  } else if (text::ContainsIgnoringCase(destination + "\\", run.destination.ProgramPath)) {
    WriteTimedLogLine(run, " - File: " + target + " already exists in program folder - we're going "
                           "to abort and bring up message.");
    state.FilesExistAbort = true;
    return false;
  } else {
    WriteTimedLogLine(run, " - File: " + target + " already exists in the folder. It is not in or "
                           "under the program folder. For the protection of the user this file "
                           "will not be copied but installation will continue.");
    state.SkippedFileFlag = true;
  }
  return true;
}

}  // namespace

void CopyMultipleFiles(Run& run, const EntryWork& work, FilePhaseProgress& progress) {
  RunState& state = run.state;
  InstallEntry& entry = state.InstallEntries[work.index - 1];
  std::string pattern = work.sourceName;
  const std::size_t tag = text::FindIgnoringCase(pattern, "<RECURSIVE>");
  const bool recursive = tag != std::string::npos;
  if (recursive) pattern.erase(tag);
  WriteTimedLogLine(run, recursive ? " - Multiple files detected to be copied RECURSIVELY"
                                   : " - Multiple files detected to be copied (non-recursive)");
  std::string destination =
      work.targetName.find("*.") != std::string::npos ? work.targetFolder : entry.Target;
  if (destination.ends_with('\\')) destination.pop_back();

  const std::vector<std::string> folders = SourceFoldersOf(run, work.sourceFolder, recursive);
  WriteTimedLogLine(run, " - Go through each file and copy one by one");
  FolderSteps steps(progress, folders.size());
  std::vector<std::string> files;
  NewFolderNames newFolder;
  for (std::size_t position = 0; position < folders.size(); ++position) {
    const std::string& folder = folders[position];
    steps.AtFolder(run, position);
    const std::string relative = folder.substr(std::min(folder.size(), work.sourceFolder.size()));
    ListFolderTree(run, folder, pattern, FolderTreeItems::Files, false, false, files);
    const std::string targetFolder = destination + relative;
    // The destination folder itself may have been made by the target-folder step.
    bool madeNow = relative.empty() && work.targetFolderMade &&
                   text::EqualsIgnoringCase(targetFolder, work.targetFolder);
    if (!madeNow && !FolderExists(run, targetFolder)) {
      WriteTimedLogLine(run, " - Creating target folder: " + targetFolder);
      madeNow = CreateTargetFolder(run, work, targetFolder, folder);
    }
    newFolder.Start(madeNow);
    for (const std::string& source : files) {
      if (text::EqualsIgnoringCase(source, state.LogFilePath)) continue;
      const std::string name = source.substr(folder.size() + 1);
      LetUserInputRun(run);
      if (!CopyFolderFile(run, work, source, targetFolder + "\\" + name, destination,
                          newFolder.TakeKnownAbsent(name))) {
        return;
      }
    }
  }
  entry.Target = destination + "\\" + pattern;
}

}  // namespace zeb
