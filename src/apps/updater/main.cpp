// ROZOZ.exe, the internet updater: started by the setup program with
//   /URL:<component list> /DL:<name> /SHA256:<hash> [/DL:<name> /SHA256:<hash> ...]
// it downloads each named component's installer, checks it and runs it
// (update_components.h). The setup program judges success by checking for
// the component again; a reason for a failure goes to %TEMP%\zebiu-ret1.dat.
// First, so that the Windows macros are gone before the interfaces are read.
#include "apps/updater/update_components.h"
#include "apps/updater/updater_arguments.h"
#include "apps/updater/updater_window.h"
#include "apps/updater/windows_services.h"
#include "platform/win32/dll_search.h"
#include "platform/win32/resources.h"
#include "platform/win32/windows_api.h"

#ifndef ZEB_COMPONENT_LIST_ADDRESS
#define ZEB_COMPONENT_LIST_ADDRESS ""
#endif

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  zeb::win32::RestrictDllSearch();
  const zeb::updater::UpdaterArguments arguments =
      zeb::updater::ReadUpdaterArguments(zeb::win32::RealResources().CommandArguments());
  zeb::updater::UpdaterComputer computer;
  zeb::updater::UpdaterWindow window;
  zeb::updater::WindowsServices services(computer, window);
  return static_cast<int>(
      zeb::updater::UpdateComponents(arguments, ZEB_COMPONENT_LIST_ADDRESS, services));
}
