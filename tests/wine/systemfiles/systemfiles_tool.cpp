// Runs the system-file phase and RunAndWait on a Run of the real computer,
// for tests/wine/run-systemfiles-tests.sh, which checks the results with
// tools of its own.
//
//   systemfiles_tool install PROGRAMFOLDER [--64] SOURCE TARGET [SOURCE TARGET ...]
//       each pair is a copy-list entry processed as a system file ("<SYSTEMFOLDER>"
//       in a target names the System folder); prints the run's counters and
//       the log's path
//   systemfiles_tool run COMMAND            RunAndWait on the command line
//   systemfiles_tool run-uninstaller COMMAND
//       RunAndWait as for an earlier version's uninstaller (UninstallWaitMode 1:
//       the pause on the waitable timer after the first poll)
//   systemfiles_tool run-in SETUPFOLDER COMMAND
//       ResolveProgramCommand against the setup folder, then RunAndWait
#include "platform/win32/windows_api.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/run.h"
#include "definition/install_section.h"
#include "engine/file_copy.h"
#include "engine/installation_failure.h"
#include "engine/run_and_wait.h"
#include "engine/system_files.h"
#include "forms/win32/win32_backend.h"
#include "log/installation_log.h"
#include "platform/win32/machine.h"
#include "platform/win32/utf16.h"
#include "ui/setup_windows.h"

namespace {

using zeb::Run;

std::string Trimmed(zeb::platform::Result<std::string> folder) {
  std::string text = folder.value_or("");
  while (text.ends_with('\\')) text.pop_back();
  return text;
}

// What start-up would have found out about the computer.
void PrepareRun(Run& run, const std::string& programFolder) {
  zeb::RunState& state = run.state;
  zeb::platform::OsVersion os = run.machine.system().GetVersion();
  state.facts.OsMajor = static_cast<std::int32_t>(os.major);
  state.facts.OsPlatform = static_cast<std::int32_t>(os.platformId);
  state.facts.UseWidePathApis = state.facts.OsMajor > 4;
  state.facts.Is64BitWindows = run.machine.system().IsWow64Process().value_or(false);
  state.facts.SystemFolder = Trimmed(run.machine.files().SystemFolder());
  state.facts.WindowsFolder = Trimmed(run.machine.files().WindowsFolder());
  state.facts.TempFolder = Trimmed(run.machine.files().TempFolder());
  state.LanguageBase = 100;
  state.settings.program.ProgramName = "System Files Test";
  state.InstallScope = 1;
  run.destination.ProgramPath = programFolder;
}

void Print(const std::string& text) { std::printf("%s\n", text.c_str()); }

int Install(Run& run, const std::vector<std::string>& arguments) {
  PrepareRun(run, arguments.at(0));
  std::size_t at = 1;
  if (at < arguments.size() && arguments[at] == "--64") {
    run.state.settings.program.InstallAs64Bit = true;
    ++at;
  }
  // A 64-bit installation runs its phases with redirection off.
  if (run.state.settings.program.InstallAs64Bit && run.state.facts.Is64BitWindows) {
    (void)run.machine.files().DisableWow64FsRedirection();
  }
  zeb::OpenLog(run);
  int result = 0;
  try {
    for (; at + 1 < arguments.size(); at += 2) {
      std::string target = arguments[at + 1];
      if (std::size_t token = target.find("<SYSTEMFOLDER>"); token != std::string::npos) {
        target.replace(token, 14, run.state.facts.SystemFolder);
      }
      zeb::AddInstallEntry(run, arguments[at], target);
      run.state.InstallEntries.back().ErrorMode = 1;
      zeb::RestoreSystemFileRedirection(run);
      zeb::ProcessSystemFile(run, run.state.InstallEntries.size());
    }
    zeb::RestoreSystemFileRedirection(run);
  } catch (const zeb::RunTimeError& error) {
    Print("error=" + std::to_string(error.number) + " " + error.description);
    result = 1;
  } catch (const zeb::InstallationFailure& failure) {
    Print("failure=" + std::to_string(failure.error.number) + " " + failure.error.description);
    result = 1;
  }
  zeb::CloseLogFile(run);
  Print("systemfolder=" + run.state.facts.SystemFolder);
  Print("backups=" + std::to_string(run.state.journal.SystemBackupCount));
  Print("backupfolder=" + std::to_string(run.state.journal.SystemBackupFolderNumber));
  Print("reboot=" + std::to_string(run.state.settings.miscellaneous.RebootSetting));
  Print("log=" + run.state.LogFilePath);
  return result;
}

int RunProgram(Run& run, std::string command, const std::string& setupFolder) {
  if (!setupFolder.empty()) {
    zeb::ResolvedCommand resolved = zeb::ResolveProgramCommand(run, command, setupFolder);
    Print("command=" + command);
    Print("workingfolder=" + resolved.workingFolder);
  }
  bool started = zeb::RunAndWait(run, command);
  if (!setupFolder.empty()) zeb::RestoreSetupFolder(run, setupFolder);
  Print("started=" + std::to_string(started ? 1 : 0));
  Print("exit=" + std::to_string(run.state.LastExitCode));
  Print("reboot=" + std::to_string(run.state.settings.miscellaneous.RebootSetting));
  Print("waitmode=" + std::to_string(run.state.UninstallWaitMode));
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(zeb::win32::ToUtf8(argv[i]));
  if (arguments.empty()) {
    Print("usage: systemfiles_tool install|run|run-in ...");
    return 2;
  }
  zeb::win32::RealMachine machine;
  zeb::toolkit::win32::Win32Backend forms;
  Run run(machine, forms);
  zeb::WindowsOf(run);
  PrepareRun(run, "");
  std::string command = arguments[0];
  std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  if (command == "install" && !rest.empty()) return Install(run, rest);
  if (command == "run" && rest.size() == 1) return RunProgram(run, rest[0], "");
  if (command == "run-uninstaller" && rest.size() == 1) {
    run.state.UninstallWaitMode = 1;
    return RunProgram(run, rest[0], "");
  }
  if (command == "run-in" && rest.size() == 2) return RunProgram(run, rest[1], rest[0]);
  Print("unknown command " + command);
  return 2;
}
