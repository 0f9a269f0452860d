// AddPatchUninstallLink: a patch's link to its own uninstaller, in the
// Programs group of the program it patches.
#include <string>

#include "core/file_checks.h"
#include "definition/system_folders.h"
#include "engine/links.h"

namespace zeb {

void AddPatchUninstallLink(Run& run) {
  RunState& state = run.state;
  if (state.settings.program.PatchNoUninstallLink) return;
  const std::string fallback = state.facts.WindowsFolder + "\\Start Menu\\Programs";
  std::string userPrograms = GetSpecialFolder(run, 0x2, FolderOwner::ClassicWindow);
  std::string allPrograms = GetSpecialFolder(run, 0x17, FolderOwner::ClassicWindow);
  if (allPrograms.empty()) allPrograms = userPrograms;
  if (userPrograms.empty()) userPrograms = fallback;
  if (allPrograms.empty()) allPrograms = fallback;
  const bool inAll = FolderExists(run, allPrograms + "\\" + state.FoundVersionName);
  const bool inUser = FolderExists(run, userPrograms + "\\" + state.FoundVersionName);
  if (!inAll && !inUser) return;
  LinkEntry link;
  link.Location = inUser ? "ProgramsUser" : "ProgramsALL";
  link.Target = "<UNINSTALLPROGRAM>";
  link.Name = "Uninstall Update - " + state.settings.program.ProgramName +
              state.settings.program.ProgramVersionSuffix;
  link.IconFile = "<UNINSTALLPROGRAM>";
  link.IconIndex = "0";
  link.WindowState = "5";
  state.settings.links.Links.push_back(std::move(link));
}

}  // namespace zeb
