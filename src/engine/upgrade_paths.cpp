// The paths of the <UPGRADEFILES> entries made whole once both folders are
// known: the earlier one against the earlier program folder, the new one
// against the chosen program folder, and an earlier file that Windows kept
// in the user's VirtualStore taken from there.
#include <string>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/file_checks.h"
#include "definition/system_folders.h"
#include "engine/upgrade_files.h"

namespace zeb {
namespace {

constexpr int kLocalAppDataFolder = 0x1C;

std::string MadeAbsolute(const std::string& path, const std::string& folder) {
  if (path.find(':') != std::string::npos || path.starts_with("\\\\")) return path;
  if (path.starts_with("\\")) return folder + path;
  return folder + "\\" + path;
}

// Where Windows Vista and later put the files a program without a manifest
// wrote into its folder under Program Files.
struct VirtualStoreRoots {
  std::string primary;
  std::string secondary;  // the "(x86)" root, only when both exist
};

std::optional<VirtualStoreRoots> FindVirtualStoreRoots(Run& run) {
  const std::string base = GetSpecialFolder(run, kLocalAppDataFolder, FolderOwner::ClassicWindow);
  if (base.empty()) return std::nullopt;
  const std::string plain = base + "\\VirtualStore\\Program Files";
  const std::string x86 = base + "\\VirtualStore\\Program Files (x86)";
  const bool plainExists = FolderExists(run, plain);
  const bool x86Exists = FolderExists(run, x86);
  if (!plainExists && !x86Exists) return std::nullopt;
  VirtualStoreRoots roots;
  roots.primary = plainExists ? plain : x86;
  if (plainExists && x86Exists) roots.secondary = x86;
  return roots;
}

void PointIntoVirtualStore(Run& run, const VirtualStoreRoots& roots, std::string& earlierPath) {
  const std::string& found = run.state.FoundProgramFolder;
  if (!text::ContainsIgnoringCase(earlierPath, found) ||
      !text::ContainsIgnoringCase(found, run.state.ProgramFilesFolder)) {
    return;
  }
  const std::string name = text::FileNameOf(found);
  const std::string folder = text::FolderOf(earlierPath);
  const std::size_t at = text::FindIgnoringCase(folder, found);
  const std::string sub = folder.substr(at + found.size());
  const std::string file = text::FileNameOf(earlierPath);
  std::string store = roots.primary + "\\" + name;
  if (!FolderExists(run, store) && !roots.secondary.empty()) store = roots.secondary + "\\" + name;
  const bool pattern = earlierPath.find("*.") != std::string::npos;
  const bool present =
      pattern ? FolderExists(run, store + sub) : FileExists(run, store + sub + "\\" + file);
  if (present) earlierPath = store + sub + "\\" + file;
}

}  // namespace

void CompleteUpgradePaths(Run& run) {
  RunState& state = run.state;
  std::vector<UpgradeEntry>& entries = state.settings.upgradeFiles.UpgradeFiles;
  for (UpgradeEntry& entry : entries) {
    entry.EarlierPath = MadeAbsolute(entry.EarlierPath, state.FoundProgramFolder);
    entry.NewPath = MadeAbsolute(entry.NewPath, run.destination.ProgramPath);
  }
  if (state.facts.OsMajor <= 5 || state.settings.miscellaneous.NoVirtualStoreProcess ||
      state.FoundProgramFolder.empty() || state.ProgramFilesFolder.empty()) {
    return;
  }
  const std::optional<VirtualStoreRoots> roots = FindVirtualStoreRoots(run);
  if (!roots) return;
  for (UpgradeEntry& entry : entries) PointIntoVirtualStore(run, *roots, entry.EarlierPath);
}

}  // namespace zeb
