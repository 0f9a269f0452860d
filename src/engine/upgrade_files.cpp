// The files an upgrade carries over from the earlier installation. They are
// saved into a folder of this run's own before the earlier version is
// removed, listed in "upgfilelist.dat" (saved copy "<TO>" new place, and
// "<ORIGREM>" when the earlier uninstaller would have removed the file, so
// that the new one does), and copied into the new installation after the
// file phase.
//
// Nothing of the user's is lost on the way: an earlier file is removed only
// once every file was saved, a saved copy is deleted only once it is in its
// new place, and a run that fails in between puts the saved files back
// where they were (ReturnSavedUpgradeFiles, from the roll-back).
#include "engine/upgrade_files.h"

#include <string>
#include <vector>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "core/log_file.h"
#include "engine/file_copy.h"
#include "engine/install_journal.h"
#include "engine/text_file_lines.h"
#include "engine/uninstall_information.h"
#include "platform/files.h"

namespace zeb {
namespace {

constexpr std::string_view kTo = "<TO>";
constexpr std::string_view kOrigRem = "<ORIGREM>";
constexpr std::string_view kRecursive = "<RECURSIVE>";
constexpr std::uint32_t kNormal = platform::attributes::Normal;

// The lines of the <UNINSTALLFILES> sections of the earlier installation's
// uninstall definition files: the files its uninstaller removes.
std::vector<std::string> EarlierUninstallFiles(Run& run, const std::vector<std::string>& chain) {
  std::vector<std::string> listed;
  for (const std::string& file : chain) {
    bool inSection = false;
    for (const std::string& raw :
         ReadTextFileLines(run, file).value_or(std::vector<std::string>{})) {
      const std::string line = text::TrimBlanks(raw);
      if (text::EqualsIgnoringCase(line, "<UNINSTALLFILES>")) {
        inSection = true;
      } else if (text::EqualsIgnoringCase(line, "</UNINSTALLFILES>")) {
        inSection = false;
      } else if (inSection && !line.empty()) {
        listed.push_back(line);
      }
    }
  }
  return listed;
}

// Windows compares paths without regard to case, and so does this.
bool RemovedByEarlierUninstaller(const std::vector<std::string>& listed, const std::string& path) {
  for (const std::string& line : listed) {
    if (text::EqualsIgnoringCase(line, text::TrimBlanks(path))) return true;
  }
  return false;
}

// One file to carry over.
struct CarriedFile {
  std::string earlier;
  std::string destination;
  bool removedByEarlierUninstaller = false;
};

// What the earlier installation loses once its files are saved: single files
// and, for a pattern entry, its listed items (last first) and its folder.
struct EarlierItems {
  std::vector<std::string> files;
  struct Pattern {
    std::string folder;
    std::vector<std::string> items;
  };
  std::vector<Pattern> patterns;
};

void LogCopy(Run& run, const std::string& from, const std::string& to) {
  WriteTimedLogLine(run, " - UpgradeCopy: " + from + std::string(kTo) + to);
}

// Reads the entries into the files to carry and what goes afterwards.
std::vector<CarriedFile> PlanCarriedFiles(Run& run, const std::vector<std::string>& uninstallFiles,
                                          EarlierItems& earlier) {
  std::vector<CarriedFile> plan;
  for (const UpgradeEntry& entry : run.state.settings.upgradeFiles.UpgradeFiles) {
    WriteTimedLogLine(run,
                      " - UpgradeProcess: " + entry.EarlierPath + std::string(kTo) + entry.NewPath);
    const std::string targetFolder = text::FolderOf(entry.NewPath);
    const std::string sourceFolder = text::FolderOf(entry.EarlierPath);
    std::string pattern = text::FileNameOf(entry.EarlierPath);
    if (entry.EarlierPath.find("*.") == std::string::npos) {
      if (!FileExists(run, entry.EarlierPath)) {
        WriteTimedLogLine(run, " - The OLD version has no such file - nothing to carry over: " +
                                   entry.EarlierPath);
        continue;
      }
      plan.push_back({entry.EarlierPath, entry.NewPath,
                      RemovedByEarlierUninstaller(uninstallFiles, entry.EarlierPath)});
      earlier.files.push_back(entry.EarlierPath);
      continue;
    }
    const std::size_t recursive = text::FindIgnoringCase(pattern, kRecursive);
    if (recursive != std::string::npos) pattern.erase(recursive, kRecursive.size());
    pattern = text::TrimBlanks(pattern);
    EarlierItems::Pattern listed{sourceFolder, {}};
    ListFolderTree(
        run, sourceFolder, pattern,
        recursive != std::string::npos ? FolderTreeItems::FoldersAndFiles : FolderTreeItems::Files,
        recursive != std::string::npos, false, listed.items);
    for (const std::string& item : listed.items) {
      if (FolderExists(run, item)) continue;
      const std::string sub = item.substr(sourceFolder.size());
      plan.push_back({item, targetFolder + sub, RemovedByEarlierUninstaller(uninstallFiles, item)});
    }
    earlier.patterns.push_back(std::move(listed));
  }
  return plan;
}

std::string SavedCopyPath(const std::string& folder, std::size_t n) {
  return folder + "\\" + std::to_string(n) + ".dat";
}

// Deletes what a save that could not finish had written.
void DiscardSavedCopies(Run& run, const std::string& folder, std::size_t count) {
  platform::FileSystem& files = run.machine.files();
  for (std::size_t n = 1; n <= count; ++n) (void)files.DeleteFile(SavedCopyPath(folder, n));
  (void)files.DeleteFile(folder + "\\" + kUpgradeListFileName);
  (void)files.RemoveFolder(folder);
}

void RemoveEarlierItems(Run& run, const EarlierItems& earlier) {
  platform::FileSystem& files = run.machine.files();
  for (const std::string& file : earlier.files) {
    WriteTimedLogLine(run, " - Removing original file: " + file);
    if (platform::Result<std::uint32_t> attributes = files.GetAttributes(file)) {
      RecordAhead(run, journal_record::Attributes,
                  file + std::string(kTo) + std::to_string(*attributes));
    }
    SetAttributes(run, file, kNormal);
    (void)files.DeleteFile(file);
  }
  for (const EarlierItems::Pattern& pattern : earlier.patterns) {
    for (auto item = pattern.items.rbegin(); item != pattern.items.rend(); ++item) {
      WriteTimedLogLine(run, " - Removing original file/folder: " + *item);
      SetAttributes(run, *item, kNormal);
      (void)files.DeleteFile(*item);
      (void)files.RemoveFolder(*item);
    }
    WriteTimedLogLine(run, " - Removing original file/folder: " + pattern.folder);
    (void)files.RemoveFolder(pattern.folder);
  }
}

struct ListLine {
  std::string saved;
  std::string destination;
  bool removedByEarlierUninstaller = false;
};

ListLine ReadListLine(const std::string& line) {
  ListLine parsed;
  const std::size_t to = line.find(kTo);
  if (to == std::string::npos) return parsed;
  parsed.saved = line.substr(0, to);
  std::string rest = line.substr(to + kTo.size());
  const std::size_t origRem = rest.find(kOrigRem);
  parsed.removedByEarlierUninstaller = origRem != std::string::npos;
  if (parsed.removedByEarlierUninstaller) rest.erase(origRem);
  parsed.destination = rest;
  return parsed;
}

void LogLineError(Run& run, const ListLine& line, const RunTimeError& error) {
  WriteLogLine(run, "");
  WriteTimedLogLine(
      run, " - ERROR: Error relating to line: " + line.saved + std::string(kTo) + line.destination);
  WriteTimedLogLine(run, " - ERROR NUMBER/DESCRIPTION: " + std::to_string(error.number) + " - " +
                             error.description);
  WriteTimedLogLine(run, " - Resuming control with next statement");
  WriteLogLine(run, "");
}

// Puts one saved file in its place; false when it could not be.
bool PlaceSavedFile(Run& run, const ListLine& line) {
  const std::string folder = text::FolderOf(line.destination);
  if (!folder.empty() && !FolderExists(run, folder)) {
    if (std::optional<RunTimeError> error =
            CreateFolderPath(run, folder, 0, false, false, false, 0).error) {
      LogLineError(run, line, *error);
      return false;
    }
    MergeCarriedFolders(run, folder);
  }
  if (FileExists(run, line.destination)) {
    // Replaced in one copy, so that a failure leaves the installed file.
    WriteTimedLogLine(run,
                      " - Target file already exists - deleting current file: " + line.destination);
    SetAttributes(run, line.destination, kNormal);
  }
  LogCopy(run, line.saved, line.destination);
  try {
    CopyOneFile(run, line.saved, line.destination);
  } catch (const RunTimeError& error) {
    LogLineError(run, line, error);
    return false;
  }
  return true;
}

void ForgetSavedCopy(Run& run, const std::string& copy) {
  std::vector<SavedUpgradeFile>& saved = run.state.journal.SavedUpgradeFiles;
  std::erase_if(saved, [&](const SavedUpgradeFile& file) {
    return text::EqualsIgnoringCase(file.copy, copy);
  });
}

}  // namespace

std::string ChooseUpgradeSaveFolder(Run& run) {
  const std::string base = run.state.facts.TempFolder + "\\ZEBUpgradeTemp";
  std::string folder = base;
  for (int n = 2; FolderExists(run, folder) || FileExists(run, folder); ++n) {
    folder = base + std::to_string(n);
  }
  return folder;
}

std::optional<RunTimeError> SaveUpgradeFiles(Run& run, const std::string& folder) {
  const std::vector<std::string> chain = CollectUninstallFileChain(run);
  const std::vector<std::string> listed = EarlierUninstallFiles(run, chain);
  WriteTimedLogLine(run,
                    " - Note: No upgrade errors will be shown here - any errors will be shown in "
                    "the Postcopy Upgrade processing section below");
  EarlierItems earlier;
  const std::vector<CarriedFile> plan = PlanCarriedFiles(run, listed, earlier);

  std::string list;
  std::vector<SavedUpgradeFile> saved;
  for (std::size_t n = 1; n <= plan.size(); ++n) {
    const CarriedFile& file = plan[n - 1];
    const std::string copy = SavedCopyPath(folder, n);
    RecordAhead(run, journal_record::UpgradeSaved, copy + std::string(kTo) + file.earlier);
    LogCopy(run, file.earlier, copy);
    try {
      CopyOneFile(run, file.earlier, copy);
    } catch (const RunTimeError& error) {
      WriteTimedLogLine(
          run, " - ERROR: This file of the OLD version could not be saved: " + file.earlier);
      DiscardSavedCopies(run, folder, n);
      return error;
    }
    saved.push_back({copy, file.earlier});
    list += copy + std::string(kTo) + file.destination;
    if (file.removedByEarlierUninstaller) list += kOrigRem;
    list += "\r\n";
  }
  const std::string listPath = folder + "\\" + kUpgradeListFileName;
  platform::FileSystem& files = run.machine.files();
  if (platform::Status written = files.WriteFile(listPath, run.machine.locale().Utf8ToAnsi(list));
      !written) {
    DiscardSavedCopies(run, folder, plan.size());
    return RunTimeErrorFrom(written.error());
  }
  run.state.journal.SavedUpgradeFiles = std::move(saved);
  run.state.journal.UpgradeSaveFolder = folder;
  if (!run.state.settings.program.UpgradeLeaveOld) RemoveEarlierItems(run, earlier);
  run.state.settings.upgradeFiles.UpgradeFiles.clear();
  return std::nullopt;
}

void RestoreUpgradeFiles(Run& run, const std::string& folder) {
  platform::FileSystem& files = run.machine.files();
  const std::string listPath = folder + "\\" + kUpgradeListFileName;
  std::optional<std::vector<std::string>> lines = ReadTextFileLines(run, listPath);
  if (!lines) {
    WriteTimedLogLine(run, " - ERROR: The list of upgrade files could not be read: " + listPath);
    return;
  }
  bool allPlaced = true;
  for (const std::string& text : *lines) {
    const ListLine line = ReadListLine(text);
    if (line.saved.empty()) continue;
    if (!PlaceSavedFile(run, line)) {
      allPlaced = false;
      WriteTimedLogLine(run, " - Keeping temp file: " + line.saved);
      continue;
    }
    if (line.removedByEarlierUninstaller) {
      run.state.journal.InstalledFiles.push_back(line.destination);
    }
    WriteTimedLogLine(run, " - Removing temp file: " + line.saved);
    SetAttributes(run, line.saved, kNormal);
    (void)files.DeleteFile(line.saved);
    // The journal keeps the placed file out of its undo: it is the user's
    // file of the earlier version, which a roll-back after a crash must not
    // take away with the new installation.
    RecordAhead(run, journal_record::UpgradePlaced, line.saved);
    ForgetSavedCopy(run, line.saved);
  }
  if (!allPlaced) {
    WriteTimedLogLine(run,
                      " - One or more files of the OLD version could not be put in place; "
                      "they are kept in: " +
                          folder);
    return;
  }
  WriteTimedLogLine(run, " - Removing the master upgrade file");
  SetAttributes(run, listPath, kNormal);
  (void)files.DeleteFile(listPath);
  WriteTimedLogLine(run, " - Removing the temporary upgrade folder: " + folder);
  (void)files.RemoveFolder(folder);
  run.state.journal.SavedUpgradeFiles.clear();
  run.state.journal.UpgradeSaveFolder.clear();
  RecordAhead(run, journal_record::UpgradeSaveFolder, "");
}

void ReturnSavedUpgradeFiles(Run& run) {
  Journal& journal = run.state.journal;
  if (journal.UpgradeSaveFolder.empty()) return;
  platform::FileSystem& files = run.machine.files();
  bool allReturned = true;
  for (const SavedUpgradeFile& file : journal.SavedUpgradeFiles) {
    bool returned = FileExists(run, file.earlierPath);
    if (!returned) {
      const std::string folder = text::FolderOf(file.earlierPath);
      if (!folder.empty() && !FolderExists(run, folder)) {
        (void)CreateFolderPath(run, folder, 0, true, true, false, 0);
      }
      try {
        CopyOneFile(run, file.copy, file.earlierPath);
        returned = true;
      } catch (const RunTimeError&) {
      }
    }
    if (returned) {
      (void)files.DeleteFile(file.copy);
    } else {
      allReturned = false;
    }
  }
  if (!allReturned) return;
  const std::string listPath = journal.UpgradeSaveFolder + "\\" + kUpgradeListFileName;
  (void)files.DeleteFile(listPath);
  (void)files.RemoveFolder(journal.UpgradeSaveFolder);
  journal.SavedUpgradeFiles.clear();
  journal.UpgradeSaveFolder.clear();
}

}  // namespace zeb
