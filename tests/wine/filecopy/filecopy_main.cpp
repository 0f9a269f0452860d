// filecopy: the file phase of an installation on the real computer.
//
//   filecopy SETUPFOLDER PROGRAMFOLDER
//
// Reads SETUPFOLDER\ZEBset.dat as start-up does (folder keywords, full
// settings pass), installs into PROGRAMFOLDER (which must exist) with the
// log beside the definition file and a stand-in uninstaller as entry 1,
// and runs CopyFiles very silently. When the phase ends normally it prints
// "installed: PATH" for every copied file and "done"; a failed installation
// rolls back and ends the program (exit code 0) through the run's end.
#include <cstdio>
#include <string>

#include "core/run.h"
#include "definition/program_folder.h"
#include "engine/file_copy.h"
#include "forms/win32/win32_backend.h"
#include "log/installation_log.h"
#include "platform/win32/machine.h"
#include "ui/setup_windows.h"
#include "../tool_support.h"

namespace {

using zeb::wine_tools::Narrow;
using zeb::wine_tools::Print;

// What start-up and the installation driver prepare before the file phase.
void PrepareRun(zeb::Run& run, const std::string& setupFolder, const std::string& programFolder) {
  zeb::wine_tools::PrepareRunFromSetupFolder(run, setupFolder);
  zeb::RunState& state = run.state;

  run.destination.ProgramPath = programFolder;
  zeb::ExpandProgramFolder(run);
  zeb::OpenLog(run);
  zeb::WriteLogHeader(run, 0);
  if (state.UninstallerEntry == 1) {
    state.UninstallerTempCopy = state.facts.TempFolder + "\\S-" + state.UninstallerFileName;
    state.UninstallerTarget = programFolder + "\\" + state.UninstallerFileName;
    (void)run.machine.files().WriteFile(state.UninstallerTempCopy, "uninstaller stand-in");
    state.InstallEntries[0].Source = state.UninstallerTempCopy;
    state.InstallEntries[0].Target = state.UninstallerTarget;
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: filecopy SETUPFOLDER PROGRAMFOLDER\n");
    return 2;
  }
  zeb::win32::RealMachine machine;
  zeb::toolkit::win32::Win32Backend forms;
  zeb::Run run(machine, forms);
  zeb::WindowsOf(run);
  PrepareRun(run, Narrow(argv[1]), Narrow(argv[2]));

  zeb::CopyFiles(run);

  for (const std::string& file : run.state.journal.InstalledFiles) Print("installed: " + file);
  if (run.state.FilesExistAbort) Print("files exist");
  zeb::CloseLog(run);
  Print("done");
  return 0;
}
