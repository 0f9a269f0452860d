// ZEBUninstaller.exe: the uninstaller placed beside every installed
// application. Started with the internal cleaning switch (clean_up_command.h)
// it is the cleaner copy in the temporary folder instead.
// First, so that the Windows macros are gone before the interfaces are read.
#include "apps/uninstall/clean_up_command.h"
#include "apps/uninstall/cleaner.h"
#include "apps/uninstall/self_removal.h"
#include "forms/win32/win32_backend.h"
#include "platform/win32/dll_search.h"
#include "platform/win32/machine.h"
#include "platform/win32/windows_api.h"
#include "uninstaller/uninstaller.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Before anything loads a DLL: none from the uninstaller's own folder (the
  // cleaner copy runs from the temporary folder).
  zeb::win32::RestrictDllSearch();
  zeb::win32::RealMachine machine;
  std::string arguments = machine.resources().CommandArguments();
  if (auto order = zeb::uninstall::ReadCleanUpArguments(arguments)) {
    return static_cast<int>(zeb::uninstall::RunCleaner(machine, *order));
  }
  zeb::toolkit::win32::Win32Backend forms;
  zeb::uninstall::CleanerSelfRemoval selfRemoval(machine);
  return static_cast<int>(zeb::uninstaller::RunUninstaller(
      machine, forms, machine.resources().ExecutablePath(), arguments, selfRemoval));
}
