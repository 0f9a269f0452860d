// Setup.exe: the setup program on the real computer.
// The Windows headers first: they take back the macros that would rename
// the platform interfaces' operations.
#include "core/run.h"
#include "forms/win32/win32_backend.h"
#include "platform/win32/dll_search.h"
#include "platform/win32/machine.h"
#include "platform/win32/windows_api.h"
#include "startup/start_up.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Before anything loads a DLL: none from the setup program's own folder.
  zeb::win32::RestrictDllSearch();
  zeb::win32::RealMachine machine;
  zeb::toolkit::win32::Win32Backend forms;
  zeb::Run run(machine, forms);
  zeb::StartSetup(run);
}
