#include "session/non_administrator_install.h"

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_folder.h"
#include "definition/folder_writable.h"
#include "definition/system_folders.h"
#include "engine/file_type_associations.h"
#include "engine/links.h"
#include "platform/files.h"
#include "upgrade/previous_version.h"

namespace zeb {
namespace {

constexpr int kApplicationData = 26;  // CSIDL_APPDATA

bool IsWindowsNt4(const RunState& state) {
  return state.facts.OsPlatform == 2 && state.facts.OsMajor == 4 && state.facts.OsMinor == 0;
}

bool UpdaterNeedsMissingControl(Run& run) {
  const RunState& state = run.state;
  const std::string updater = RunFolder(run) + "\\ROZOZ.exe";
  if (!FileExists(run, updater)) return false;
  platform::Result<platform::VersionInfo> info = run.machine.files().ReadVersionInfo(updater);
  if (!info || !info->hasFixedInfo || (info->fileVersionMS >> 16) != 1) return false;
  return !FileExists(run, state.facts.SystemFolder + "\\MSINET.OCX");
}

bool IsUpgradeType(const std::string& type) {
  return type == kApplicationWithUpgradeSupport || type == kUpgradeOnly || type == kPatch;
}

bool EarlierVersionFolderIsWritable(Run& run) {
  if (!IsUpgradeType(run.state.settings.program.DeclaredInstallType)) return true;
  FindPreviousVersion(run);
  return run.state.FoundVersionName.empty() || FolderIsWritable(run, run.state.FoundProgramFolder);
}

bool DestinationsAreWritable(Run& run) {
  for (const InstallEntry& entry : run.state.InstallEntries) {
    // The uninstaller's place is kept empty until the driver fills it.
    if (entry.Target.empty() || text::ContainsIgnoringCase(entry.Target, "<PROGRAMFOLDER>"))
      continue;
    const std::size_t slash = entry.Target.find_last_of('\\');
    const std::string folder =
        slash == std::string::npos ? entry.Target : entry.Target.substr(0, slash);
    if (!FolderIsWritable(run, folder)) return false;
  }
  return true;
}

bool NamesCurrentUser(const std::string& key) {
  return text::ContainsIgnoringCase(key, "HKEY_CURRENT_USER");
}

// The file-type associations become statements under HKEY_CLASSES_ROOT
// when the installation starts; they count here as well.
bool RegistryStaysWithUser(const RunState& state) {
  for (const FileAssociation& association : state.settings.miscellaneous.FileAssociations) {
    if (StatementsOfAssociation(association)) return false;
  }
  for (const std::string& key : state.settings.registry.CreateKeyList) {
    if (!NamesCurrentUser(key)) return false;
  }
  for (const std::string& key : state.settings.registry.DeleteKeyList) {
    if (!NamesCurrentUser(key)) return false;
  }
  for (const DeleteValueEntry& entry : state.settings.registry.DeleteValueList) {
    if (!NamesCurrentUser(entry.Key)) return false;
  }
  for (const SetKeyValueEntry& entry : state.settings.registry.SetKeyValueList) {
    if (!NamesCurrentUser(entry.Key)) return false;
  }
  return true;
}

}  // namespace

bool PassesNonAdministratorTest(Run& run, std::string& perUserBase) {
  const RunState& state = run.state;
  if (IsWindowsNt4(state) || state.NeedsAdminFolders) return false;
  if (UpdaterNeedsMissingControl(run)) return false;
  if (!state.ProgramFilesFolder.empty() && FolderIsWritable(run, state.ProgramFilesFolder)) {
    perUserBase = state.ProgramFilesFolder;
  } else {
    perUserBase = GetSpecialFolder(run, kApplicationData, FolderOwner::ClassicWindow);
  }
  if (perUserBase.empty()) return false;
  if (!EarlierVersionFolderIsWritable(run)) return false;
  if (!DestinationsAreWritable(run)) return false;
  if (!RegistryStaysWithUser(state)) return false;
  if (!state.settings.links.Links.empty()) SwitchLinkScope(run, LinkScopeSwitch::ToCurrentUser);
  return true;
}

}  // namespace zeb
