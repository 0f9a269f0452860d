// registry_phases: reads the package in SETUPFOLDER (its ZEBset.dat) as the
// setup program's full settings pass does, then, with PROGRAMFOLDER as the
// destination, runs the registry statements, chooses the uninstall
// definition file's name, writes the Add/Remove Programs entry and the
// uninstall definition file, as an installation does. Prints one
// "name=value" a line: the log and the uninstall definition file.
//
//   registry_phases SETUPFOLDER PROGRAMFOLDER [--user]
//
// --user installs for the current user (HKEY_CURRENT_USER), otherwise for
// all users. A window the run would have shown is printed to stderr, and the
// exit code is then 1.
#include "platform/win32/machine.h"

#include <cstdio>
#include <string>

#include "core/registry_view.h"
#include "core/run.h"
#include "definition/definition_reader.h"
#include "definition/parse_settings.h"
#include "definition/program_folder.h"
#include "engine/registry_statements.h"
#include "engine/uninstall_information.h"
#include "forms/headless/headless_backend.h"
#include "log/installation_log.h"
#include "platform/win32/utf16.h"
#include "ui/setup_windows.h"

namespace {

std::string WithoutTrailingBackslash(std::string folder) {
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

void Print(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The run as the first stage and the classic window's load leave it.
void StartRun(zeb::Run& run, const std::string& setupFolder, bool currentUser) {
  zeb::RunState& state = run.state;
  zeb::platform::FileSystem& files = run.machine.files();
  state.LanguageBase = 100;
  state.facts.TempFolder = WithoutTrailingBackslash(files.TempFolder().value_or(""));
  state.facts.WindowsFolder = WithoutTrailingBackslash(files.WindowsFolder().value_or(""));
  state.facts.SystemFolder = WithoutTrailingBackslash(files.SystemFolder().value_or(""));
  state.facts.Is64BitWindows = run.machine.system().IsWow64Process().value_or(false);
  state.SetupFolder = setupFolder;
  (void)files.SetCurrentFolder(setupFolder);
  run.destination.InitCurrentDir = setupFolder;
  zeb::ReadDefinitionFile(run);
  zeb::IndexSections(run);
  zeb::ParseSettings(run, false);
  zeb::ParseSettings(run, true);
  state.InstallScope = currentUser ? 2 : 1;
  zeb::UpdateScopeRoot(run);
}

// The installation's steps around the registry phase.
void Install(zeb::Run& run, const std::string& programFolder) {
  zeb::RunState& state = run.state;
  run.destination.ProgramPath = programFolder;
  (void)run.machine.files().CreateFolder(programFolder);
  zeb::UseInstallRegistryView(run);
  zeb::ExpandProgramFolder(run);
  zeb::OpenLog(run);
  state.UninstallerTarget = programFolder + "\\" + state.UninstallerFileName;
  zeb::ProcessRegistryStatements(run);
  zeb::ChooseUninstallFileName(run);
  zeb::WriteArpEntry(run);
  zeb::WriteUninstallDefinitionFile(run);
  zeb::CloseLogFile(run);
  Print("log=" + state.LogFilePath);
  Print("uninstall=" + state.UninstallDefinitionPath);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: registry_phases SETUPFOLDER PROGRAMFOLDER [--user]\n");
    return 2;
  }
  std::string setupFolder = zeb::win32::ToUtf8(argv[1]);
  std::string programFolder = zeb::win32::ToUtf8(argv[2]);
  bool currentUser = argc > 3 && std::wstring(argv[3]) == L"--user";

  zeb::win32::RealMachine machine;
  zeb::toolkit::headless::HeadlessBackend forms;
  zeb::Run run(machine, forms);
  zeb::WindowsOf(run);
  StartRun(run, setupFolder, currentUser);
  Install(run, programFolder);

  std::string windows = forms.transcript().Format();
  if (!windows.empty()) {
    std::fprintf(stderr, "%s\n", windows.c_str());
    return 1;
  }
  return 0;
}
