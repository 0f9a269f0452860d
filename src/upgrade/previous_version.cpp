// The earlier installation of an upgrade or patch, found through the
// Add/Remove Programs entries this setup program writes: the entry's
// "UninstallString" names the uninstaller and the uninstall definition
// file, whose folder is the earlier program folder.
#include "upgrade/previous_version.h"

#include <algorithm>
#include <variant>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/registry_view.h"
#include "engine/registry_primitives.h"
#include "engine/uninstall_information.h"
#include "engine/uninstaller_contract.h"

namespace zeb {
namespace {

using platform::RegistryRoot;

struct FoundEntry {
  std::string folder;  // the earlier program folder, empty when not found
  std::string command;
  std::string uninstaller;
  std::string definitionFile;
};

// The entry of the name under the root, read in the installation's view.
FoundEntry LookUpUninstallEntry(Run& run, const std::string& name, RegistryRoot root) {
  UseInstallRegistryView(run);
  FoundEntry found;
  const std::string key = std::string(kArpKeyPath) + name;
  if (!KeyExists(run, root, key)) return found;
  RegistryReading reading = ReadRegistryValue(run, root, key, "UninstallString");
  const auto* command = reading.read() ? std::get_if<std::string>(&reading.value) : nullptr;
  if (command == nullptr || command->empty()) return found;
  UninstallCommandParts parts = SplitUninstallCommand(*command);
  if (parts.uninstaller.empty() || !text::ContainsIgnoringCase(parts.definitionFile, ".DAT")) {
    return found;
  }
  found.command = *command;
  found.uninstaller = text::TrimBlanks(parts.uninstaller);
  found.definitionFile = text::TrimBlanks(parts.definitionFile);
  const std::size_t slash = found.definitionFile.find_last_of('\\');
  if (slash != std::string::npos) found.folder = found.definitionFile.substr(0, slash);
  return found;
}

}  // namespace

void FindPreviousVersion(Run& run) {
  RunState& state = run.state;
  state.FoundVersionName.clear();
  state.FoundProgramFolder.clear();
  state.FoundUninstallFile.clear();
  state.FoundUninstaller.clear();
  state.FoundUninstallCommand.clear();
  state.FoundUpgradeProgram.clear();
  const std::size_t count = std::min(
      static_cast<std::size_t>(std::max<int>(state.settings.program.UpgradeTargetCount, 0)),
      state.settings.program.UpgradeTargetNames.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& name = state.settings.program.UpgradeTargetNames[i];
    FoundEntry entry;
    if (state.InstallScope != 2) entry = LookUpUninstallEntry(run, name, RegistryRoot::LocalMachine);
    if (entry.folder.empty()) entry = LookUpUninstallEntry(run, name, RegistryRoot::CurrentUser);
    if (entry.folder.ends_with('\\')) entry.folder.pop_back();
    const bool installed = !entry.folder.empty() && FolderExists(run, entry.folder) &&
                           FileExists(run, entry.definitionFile) &&
                           text::ContainsIgnoringCase(entry.definitionFile, "ZEBUN");
    if (!installed) continue;
    state.FoundVersionName = name;
    state.FoundProgramFolder = entry.folder;
    state.FoundUninstallFile = entry.definitionFile;
    state.FoundUninstaller = entry.uninstaller;
    state.FoundUninstallCommand = entry.command;
    if (i < state.settings.program.UpgradeTargetPrograms.size()) {
      state.FoundUpgradeProgram = state.settings.program.UpgradeTargetPrograms[i];
    }
    return;
  }
}

}  // namespace zeb
