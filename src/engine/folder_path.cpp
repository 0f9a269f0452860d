// Creating a folder path level by level, and the run's record of the
// folders it created.
#include <algorithm>

#include "base/text_rules.h"
#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "core/run_time_error.h"
#include "engine/file_copy.h"
#include "engine/install_journal.h"

namespace zeb {
namespace {

constexpr std::size_t kMaxFolderLevels = 50;

// The path cut at every "\": C:\A\B gives C:, C:\A and C:\A\B.
std::vector<std::string> FolderLevels(const std::string& path) {
  std::vector<std::string> levels;
  for (std::size_t at = path.find('\\'); at != std::string::npos; at = path.find('\\', at + 1)) {
    levels.push_back(path.substr(0, at));
  }
  if (!path.empty() && !path.ends_with('\\')) levels.push_back(path);
  return levels;
}

}  // namespace

FolderPathMade CreateFolderPath(Run& run, const std::string& path, std::size_t entry,
                                bool ignoreErrors, bool doNotRecord, bool applyAttributes,
                                std::uint32_t attributes) {
  RunState& state = run.state;
  const bool ignoring =
      ignoreErrors || (entry >= 1 && entry <= state.InstallEntries.size() &&
                       state.InstallEntries[entry - 1].ErrorMode < 1);
  std::vector<std::string> levels = FolderLevels(path);
  if (levels.size() > kMaxFolderLevels) {
    if (ignoring) return {};
    return {RunTimeError{error_number::PathNotFound, "Path not found"}};
  }
  // The shallowest missing level: the one below the deepest existing one.
  std::size_t first = levels.size();
  while (first > 0 && !FolderExists(run, levels[first - 1])) --first;

  std::vector<std::string> created;
  FolderPathMade made;
  for (std::size_t n = first; n < levels.size(); ++n) {
    if (!doNotRecord) RecordAhead(run, journal_record::Folder, levels[n]);
    platform::Status status = run.machine.files().CreateFolder(levels[n]);
    if (!status) {
      if (ignoring) continue;
      made.error = RunTimeErrorFrom(status.error());
      break;
    }
    if (applyAttributes) SetAttributes(run, levels[n], attributes);
    created.push_back(levels[n]);
    made.folderMade = n + 1 == levels.size();
  }
  if (!doNotRecord) {
    state.journal.CreatedFolders.insert(state.journal.CreatedFolders.end(), created.rbegin(),
                                        created.rend());
  }
  return made;
}

void SortCreatedFolders(std::vector<std::string>& folders) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(folders.size());
  for (std::string& folder : folders)
    keyed.emplace_back(text::UpperCase(folder), std::move(folder));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t n = 0; n < keyed.size(); ++n) folders[n] = std::move(keyed[n].second);
}

}  // namespace zeb
