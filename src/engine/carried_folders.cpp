// Upgrades hand the folders the earlier installation created on to the new
// uninstall definition file, so that removing the new version removes them
// too: CollectCarriedFolders gathers them before the earlier version goes,
// MergeCarriedFolders adds them back while upgrade files are restored.
#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "engine/install_journal.h"
#include "engine/text_file_lines.h"
#include "engine/uninstall_information.h"
#include "log/installation_log.h"
#include "platform/files.h"

namespace zeb {
namespace {

std::string CarriedFoldersPath(const Run& run) {
  return run.state.facts.TempFolder + "\\zebun-cf.dat";
}

std::string AffectedFilePath(const Run& run, int n) {
  return run.state.facts.TempFolder + "\\zebun-aff-" + std::to_string(n) + ".dat";
}

// The file's lines; none when it cannot be read.
std::vector<std::string> ReadTextLines(Run& run, const std::string& path) {
  return ReadTextFileLines(run, path).value_or(std::vector<std::string>{});
}

// The created folders an uninstall definition file lists that still exist.
void CollectFrom(Run& run, const std::string& path, std::string& carried) {
  bool inFolders = false;
  for (const std::string& raw : ReadTextLines(run, path)) {
    std::string line = text::TrimBlanks(raw);
    if (text::EqualsIgnoringCase(line, "</UNINSTALLFILES>")) return;
    if (inFolders && !line.empty() && FolderExists(run, line)) carried += line + "\r\n";
    if (line == "--SETUPCREATEDFOLDERSFLAG--") inFolders = true;
  }
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return text::UpperCase(a) < text::UpperCase(b);
}

}  // namespace

void CarryProgramFolderLevels(Run& run) {
  const std::string programFolder = text::UpperCase(run.destination.ProgramPath) + "\\";
  std::vector<std::string>& levels = run.state.journal.CreatedProgramFolders;
  for (int n = 1; n <= run.state.OldUninstallFileCount; ++n) {
    bool inLevels = false;
    for (const std::string& raw : ReadTextLines(run, AffectedFilePath(run, n))) {
      const std::string line = text::TrimBlanks(raw);
      if (text::EqualsIgnoringCase(line, "<REMOVEPROGRAMFOLDERS>")) inLevels = true;
      if (text::EqualsIgnoringCase(line, "</REMOVEPROGRAMFOLDERS>")) break;
      if (!inLevels || line.empty() || line.starts_with('<')) continue;
      if (!programFolder.starts_with(text::UpperCase(line) + "\\")) continue;
      const bool known = std::ranges::any_of(
          levels, [&](const std::string& level) { return text::EqualsIgnoringCase(level, line); });
      if (!known && FolderExists(run, line)) levels.push_back(line);
    }
  }
}

void CollectCarriedFolders(Run& run) {
  platform::FileSystem& files = run.machine.files();
  std::string target = CarriedFoldersPath(run);
  RecordAhead(run, journal_record::File, target);
  (void)files.DeleteFile(target);
  std::string carried;
  for (int n = 1; n <= run.state.OldUninstallFileCount; ++n) {
    CollectFrom(run, AffectedFilePath(run, n), carried);
  }
  (void)files.WriteFile(target, run.machine.locale().Utf8ToAnsi(carried));
  for (int n = 1; n <= run.state.OldUninstallFileCount; ++n) {
    (void)files.SetAttributes(AffectedFilePath(run, n), platform::attributes::Normal);
    (void)files.DeleteFile(AffectedFilePath(run, n));
  }
  run.state.OldUninstallFileCount = 0;
}

void MergeCarriedFolders(Run& run, const std::string& folder) {
  std::string path = CarriedFoldersPath(run);
  if (!FileExists(run, path)) return;
  std::vector<std::string>& created = run.state.journal.CreatedFolders;
  // Compared trimmed and ignoring case; a set, as the list may hold tens of
  // thousands of folders.
  std::unordered_set<std::string> known;
  for (const std::string& existing : created) known.insert(text::UpperCase(text::TrimBlanks(existing)));
  std::string within = text::UpperCase(text::TrimBlanks(folder));
  std::vector<std::string> additions;
  for (const std::string& line : ReadTextLines(run, path)) {
    std::string carried = text::TrimBlanks(line);
    std::string upper = text::UpperCase(carried);
    // The carried folder is the folder itself or lies above it, as far as
    // the text goes.
    if (carried.empty() || within.find(upper) == std::string::npos) continue;
    if (!known.insert(upper).second) continue;
    RecordAhead(run, journal_record::Folder, carried);
    additions.push_back(carried);
    WriteTimedLogLine(run,
                      " - Adding a folder to created folder list because it was a created folder "
                      "of the old version: " + carried);
  }
  // Kept sorted ignoring case.
  std::ranges::sort(additions, LessIgnoringCase);
  auto middle = static_cast<std::ptrdiff_t>(created.size());
  created.insert(created.end(), additions.begin(), additions.end());
  std::inplace_merge(created.begin(), created.begin() + middle, created.end(), LessIgnoringCase);
  (void)run.machine.files().DeleteFile(path);
}

}  // namespace zeb
