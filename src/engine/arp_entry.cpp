// The Add/Remove Programs entry: the key kArpKeyPath + name + version suffix
// under ScopeRegistryRoot, written in the installation's registry view.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/path_list.h"
#include "base/path_parts.h"
#include "base/text_rules.h"
#include "engine/install_journal.h"
#include "engine/installation_type.h"
#include "engine/registry_primitives.h"
#include "engine/uninstall_information.h"
#include "engine/uninstaller_contract.h"
#include "platform/files.h"

namespace zeb {
namespace {

using platform::RegistryRoot;

// A web address the entry shows: "www..." or "http..." in any case.
bool IsWebAddress(const std::string& address) {
  std::string upper = text::UpperCase(address);
  return upper.starts_with("WWW") || upper.starts_with("HTTP");
}

// What the installed files take on disk, in kilobytes rounded up: each
// folder of the installation is listed once. The list of installed files is
// read in stretches of files in one folder, so this costs nothing per file
// beyond the listing of the folder it is in.
std::uint32_t InstalledKilobytes(Run& run) {
  // Each folder's stretches of the list (begin and end indexes), and the
  // uninstaller's name when it is in that folder.
  struct FolderFiles {
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    std::string_view uninstaller;
  };
  std::map<std::string, FolderFiles> byFolder;
  auto filesOf = [&](std::string_view folder) -> FolderFiles* {
    if (folder.empty()) return nullptr;
    folder.remove_suffix(1);  // the backslash
    return &byFolder[text::UpperCase(folder)];
  };
  const PathList& files = run.state.journal.InstalledFiles;
  for (std::size_t begin = 0, end = 0; begin < files.size(); begin = end) {
    const std::string_view folder = files.folder(begin);
    for (end = begin + 1; end < files.size() && files.folder(end) == folder;) ++end;
    if (FolderFiles* held = filesOf(folder)) held->stretches.emplace_back(begin, end);
  }
  const std::string_view uninstaller = run.state.UninstallerTarget;
  const std::size_t nameStart = text::NameStart(uninstaller);
  if (FolderFiles* held = filesOf(uninstaller.substr(0, nameStart))) {
    held->uninstaller = uninstaller.substr(nameStart);
  }

  std::uint64_t bytes = 0;
  for (const auto& [folder, held] : byFolder) {
    platform::Result<std::vector<platform::DirectoryEntry>> entries =
        run.machine.files().FindFiles(folder + "\\*.*");
    if (!entries) continue;
    std::map<std::string, std::uint64_t> sizes;  // by upper-cased name
    for (const platform::DirectoryEntry& entry : *entries) {
      sizes.emplace(text::UpperCase(entry.name), entry.size);
    }
    // A file recorded twice is counted once.
    auto count = [&](std::string_view name) {
      if (auto found = sizes.find(text::UpperCase(name)); found != sizes.end()) {
        bytes += found->second;
        sizes.erase(found);
      }
    };
    for (const auto& [begin, end] : held.stretches) {
      for (std::size_t i = begin; i < end; ++i) count(files.name(i));
    }
    if (!held.uninstaller.empty()) count(held.uninstaller);
  }
  return static_cast<std::uint32_t>(std::min<std::uint64_t>((bytes + 1023) / 1024, 0xFFFFFFFF));
}

}  // namespace

void WriteArpEntry(Run& run) {
  RunState& state = run.state;
  if (state.UninstallerFileName.empty()) return;
  std::string entryName =
      state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix;
  RegistryRoot root = state.ScopeRegistryRoot;
  std::string key = std::string(kArpKeyPath) + entryName;
  std::string rootName =
      root == RegistryRoot::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
  std::string inverse = "DELETEKEY:" + rootName + "\\" + kArpKeyPath + entryName;
  // An entry of that name already there (another installation's) is not
  // for a roll-back after a crash to take away.
  if (!KeyExists(run, root, key)) RecordAhead(run, journal_record::Registry, inverse);
  (void)CreateRegistryKey(run, root, key);

  auto write = [&](const char* name, const RegistryData& data) {
    return WriteRegistryValue(run, root, key, name, data).ok();
  };
  write("DisplayName",
        IsPatchRun(state) ? state.FoundVersionName + " - Update: " + entryName : entryName);
  write("UninstallString",
        UninstallStringCommand(state.UninstallerTarget, state.UninstallDefinitionPath));
  write("QuietUninstallString",
        QuietUninstallCommand(state.UninstallerTarget, state.UninstallDefinitionPath));
  const std::string& version = state.settings.program.ProgramVersionSuffix;
  if (!text::TrimBlanks(version).empty()) write("DisplayVersion", text::TrimBlanks(version));
  write("InstallLocation", run.destination.ProgramPath);
  write("EstimatedSize", InstalledKilobytes(run));
  if (!state.settings.miscellaneous.ArpIcon.empty())
    write("DisplayIcon", state.settings.miscellaneous.ArpIcon);
  const PublisherSettings& publisher = state.settings.publisher;
  if (!publisher.Publisher.empty()) write("Publisher", publisher.Publisher);
  if (IsWebAddress(publisher.PublisherUrl)) write("URLInfoAbout", publisher.PublisherUrl);
  const std::string& help =
      publisher.SupportUrl.empty() ? publisher.PublisherUrl : publisher.SupportUrl;
  if (IsWebAddress(help)) write("HelpLink", help);
  write("NoModify", std::uint32_t{1});
  if (write("NoRepair", std::uint32_t{1})) state.journal.RegistryInverses.push_back(inverse);
}

}  // namespace zeb
