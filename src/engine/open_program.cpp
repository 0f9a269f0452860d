// Opening the installed program and its read-me at the end of the run.
#include <string_view>

#include "base/text_rules.h"
#include "engine/execution_level.h"
#include "engine/finish_sequence.h"
#include "engine/quoted_path.h"
#include "engine/registry_primitives.h"
#include "engine/run_and_wait.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/machine.h"
#include "platform/processes.h"
#include "platform/shell.h"

namespace zeb {
namespace {

constexpr const char* kBuilderKey = "SOFTWARE\\ZEB Setup";
constexpr std::int32_t kFirstWithElevation = 6;  // Windows Vista

void SetCurrentFolders(Run& run, const std::string& setupFolder, const std::string& folder) {
  platform::FileSystem& files = run.machine.files();
  if (!setupFolder.empty()) (void)files.SetCurrentFolder(setupFolder);
  if (!folder.empty()) (void)files.SetCurrentFolder(folder);
}

// The elevated route: the setup program starts the program (or opens the
// document) itself, in its folder, and returns to the setup folder. From
// Vista on the desktop's shell starts it first, with the user's ordinary
// rights, unless `keepRights` (the program asks for administrator rights).
void OpenDirectly(Run& run, const ProgramCommand& command, bool keepRights) {
  const std::string& setupFolder = run.destination.InitCurrentDir;
  const std::string folder = command.Folder();
  SetCurrentFolders(run, setupFolder, folder);
  const bool forUser = run.state.facts.OsMajor >= kFirstWithElevation && !keepRights &&
                       run.machine.shell()
                           .ExecuteAsDesktopUser(command.program, command.arguments, folder,
                                                 platform::show_command::Normal)
                           .ok();
  if (!forUser && command.executable) {
    platform::Processes& processes = run.machine.processes();
    platform::Result<platform::ProcessHandle> process =
        processes.StartProcess(command.CommandLine(), folder, platform::show_command::Normal);
    if (process) processes.CloseProcess(*process);
  } else if (!forUser) {
    (void)run.machine.shell().Execute("", command.program, "", folder,
                                      platform::show_command::Normal);
  }
  SetCurrentFolders(run, setupFolder, "");
}

// The runner library of the setup builder's own installation, when this
// computer has one.
std::string NonElevatedRunner(Run& run) {
  RegistryReading reading =
      ReadRegistryValue(run, platform::RegistryRoot::LocalMachine, kBuilderKey, "AppPath");
  if (!reading.read()) return "";
  const std::string appPath = RegistryDataText(reading.value);
  if (appPath.empty()) return "";
  const std::string library =
      appPath + (run.state.facts.Is64BitWindows ? "\\Internal\\vlib\\VL64C.dll"
                                                : "\\Internal\\vlib\\VL32C.dll");
  if (!run.machine.files().GetAttributes(library)) return "";
  return library;
}

void WriteReturnLine(Run& run, const std::string& line, platform::WriteMode mode) {
  platform::FileSystem& files = run.machine.files();
  platform::Result<platform::FileHandle> file =
      files.OpenForWriting(BootstrapReturnFile(run.state), mode);
  if (!file) return;
  (void)files.WriteToFile(*file, run.machine.locale().Utf8ToAnsi(line) + "\r\n");
  (void)files.CloseFile(*file);
}

}  // namespace

std::string ProgramCommand::CommandLine() const {
  if (!executable) return program;
  return arguments.empty() ? QuotedPath(program) : QuotedPath(program) + " " + arguments;
}

std::string ProgramCommand::Folder() const {
  const std::size_t slash = program.find_last_of('\\');
  return slash == std::string::npos ? "" : program.substr(0, slash);
}

ProgramCommand SplitProgramCommand(const std::string& raw) {
  const std::string command = text::TrimBlanks(raw);
  ProgramCommand split;
  if (command.starts_with("\"")) {
    std::size_t close = command.find('"', 1);
    if (close == std::string::npos) close = command.size();
    split.program = command.substr(1, close - 1);
    split.arguments =
        close < command.size() ? text::TrimBlanks(std::string_view(command).substr(close + 1)) : "";
    split.executable = NamesExecutable(split.program);
    return split;
  }
  const std::size_t end = EndOfProgramPart(text::UpperCase(command));
  if (end == std::string::npos) {
    split.program = command;
    return split;
  }
  split.program = command.substr(0, end);
  split.arguments = text::TrimBlanks(std::string_view(command).substr(end));
  split.executable = true;
  return split;
}

std::string BootstrapReturnFile(const RunState& state) {
  return state.facts.TempFolder +
         (state.switches.byUpdateModule ? "\\ZEBIUBSreturn.dat" : "\\ZEBBSreturn.dat");
}

void OpenMainProgram(Run& run) {
  const std::string& value = run.state.settings.miscellaneous.OpenProgramCommand;
  const ProgramCommand command = SplitProgramCommand(value);
  if (command.program.empty()) return;
  if (run.state.settings.requirements.RequireElevatedAdmin) {
    OpenDirectly(run, command, AsksForAdministrator(run.state.OpenProgramExecutionLevel));
    return;
  }
  if (run.state.facts.OsMajor >= kFirstWithElevation) {
    const std::string runner = NonElevatedRunner(run);
    if (!runner.empty()) {
      // The runner takes the program quoted, its arguments, then "^" and
      // the working folder.
      const std::string arguments = command.arguments.empty() ? "" : " " + command.arguments;
      const std::string line = "Rundll32 " + QuotedPath(runner) + ",RunNonElevated " +
                               QuotedPath(command.program) + arguments + "^" + command.Folder();
      platform::Processes& processes = run.machine.processes();
      platform::Result<platform::ProcessHandle> process =
          processes.StartProcess(line, "", platform::show_command::Normal);
      if (process) processes.CloseProcess(*process);
      return;
    }
  }
  WriteReturnLine(run, command.CommandLine(), platform::WriteMode::CreateAlways);
}

void OpenReadme(Run& run) {
  const std::string readme = text::TrimBlanks(run.state.settings.miscellaneous.OpenReadmeFile);
  if (readme.empty()) return;
  ProgramCommand command = SplitProgramCommand(readme);
  if (text::ContainsIgnoringCase(readme, ".TXT")) {
    // The read-me is the argument of Notepad, quoted like the program.
    const std::string document = command.executable ? readme : command.program;
    command = {run.state.facts.WindowsFolder + "\\notepad.exe", QuotedPath(document), true};
  }
  if (run.state.settings.requirements.RequireElevatedAdmin) {
    OpenDirectly(run, command, false);
    return;
  }
  WriteReturnLine(run, command.CommandLine(), platform::WriteMode::Append);
}

}  // namespace zeb
