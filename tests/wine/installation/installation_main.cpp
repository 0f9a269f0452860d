// installation: a whole installation on the real computer, as the interface
// starts it once the user has confirmed the destination folder.
//
//   installation SETUPFOLDER PROGRAMFOLDER
//
// Reads SETUPFOLDER\ZEBset.dat as start-up does (folder keywords, full
// settings pass), then runs the installation driver very silently into
// PROGRAMFOLDER. The uninstaller comes from this program's own resource 5,
// as it comes from Setup.exe's. When the driver returns it prints
// "installed: PATH" for every installed file, "files exist" after the early
// return, and "done"; a failed installation rolls back and ends the program
// (exit code 0) through the run's end.
#include <cstdio>
#include <string>

#include "core/registry_view.h"
#include "core/run.h"
#include "engine/installation_driver.h"
#include "forms/win32/win32_backend.h"
#include "log/installation_log.h"
#include "platform/win32/machine.h"
#include "ui/setup_windows.h"
#include "../tool_support.h"

namespace {

using zeb::wine_tools::Narrow;
using zeb::wine_tools::Print;

// What start-up and the interface prepare before the driver runs.
void PrepareRun(zeb::Run& run, const std::string& setupFolder, const std::string& programFolder) {
  zeb::wine_tools::PrepareRunFromSetupFolder(run, setupFolder);
  zeb::RunState& state = run.state;

  run.destination.ProgramPath = programFolder;
  run.install.DoingTheInstall = true;
  state.InstallScope = 1;
  state.ScopeRegistryRoot = zeb::platform::RegistryRoot::LocalMachine;
  zeb::UseInstallRegistryView(run);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: installation SETUPFOLDER PROGRAMFOLDER\n");
    return 2;
  }
  zeb::win32::RealMachine machine;
  zeb::toolkit::win32::Win32Backend forms;
  zeb::Run run(machine, forms);
  zeb::WindowsOf(run);
  PrepareRun(run, Narrow(argv[1]), Narrow(argv[2]));

  zeb::RunInstallation(run);

  for (const std::string& file : run.state.journal.InstalledFiles) Print("installed: " + file);
  if (run.state.FilesExistAbort) Print("files exist");
  // The interface closes the log once the installation is over.
  if (zeb::LogIsOpen(run)) zeb::CloseLog(run);
  Print("done");
  return 0;
}
