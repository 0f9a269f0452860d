#include "upgrade/already_installed.h"

#include "base/text_rules.h"
#include "core/background_audio.h"
#include "core/registry_view.h"
#include "core/run_control.h"
#include "engine/registry_primitives.h"
#include "engine/uninstall_information.h"

namespace zeb {

using platform::RegistryRoot;

void CheckAlreadyInstalled(Run& run) {
  RunState& state = run.state;
  const std::string entryName =
      state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix;
  const std::string key = std::string(kArpKeyPath) + entryName;
  std::string parent = kArpKeyPath;
  parent.pop_back();
  const bool clear = state.switches.clearEntry;
  bool found = false;
  // Both views: an entry written by a 32-bit or a 64-bit installation of
  // the same program counts, and "/CLEAR" removes either.
  for (bool view64 : {false, true}) {
    if (view64 && !state.facts.Is64BitWindows) break;
    UseRegistryView(run, view64);
    if (clear) {
      for (RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
        (void)DeleteRegistryKey(run, root, parent, entryName);
      }
    }
    if (found) continue;
    found = KeyExists(run, RegistryRoot::CurrentUser, key) ||
            (state.InstallScope == 1 && KeyExists(run, RegistryRoot::LocalMachine, key));
  }
  UseInstallRegistryView(run);
  if (!found) return;
  StopAudio(run);
  if (state.SilentLevel == 2) {
    WriteReturnError(run, "This appears to already have been installed on your computer.");
  } else {
    ShowNotice(run,
               "This program appears to already have been installed on your computer.  You must "
               "first uninstall the program before you can re-install it.");
  }
  EndSetupRun(run);
}

}  // namespace zeb
