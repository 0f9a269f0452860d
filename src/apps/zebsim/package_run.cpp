#include "apps/zebsim/package_run.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "apps/zebsim/computer_changes.h"
#include "apps/zebsim/computer_dump.h"
#include "core/registry_view.h"
#include "core/run.h"
#include "core/run_control.h"
#include "engine/registry_primitives.h"
#include "engine/uninstall_information.h"
#include "forms/headless/headless_backend.h"
#include "platform/sim/computer.h"
#include "resources/sim_pictures.h"
#include "resources/sim_string_table.h"
#include "startup/start_up.h"
#include "uninstaller/sim/sim_uninstaller.h"

namespace zeb::sim {
namespace {

std::string ReadHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The setup program's own file: the package's Setup.exe when it has one,
// else a stand-in of a real one's size (an installation carries a copy of
// it when it is that large).
void PlaceSetupProgram(Computer& computer, const std::filesystem::path& packageFolder) {
  if (!packageFolder.empty() && std::filesystem::exists(packageFolder / "Setup.exe")) return;
  std::string bytes = kSimSetupBytes;
  bytes.resize(1024 * 1024);
  computer.AddFile(computer.profile().executablePath, bytes);
}

// What the real Setup.exe carries besides the uninstaller: the internet
// updater (raw-data resource 16), here a stand-in that the setup program
// installs as it installs the real one; and its own version information.
void CarryWhatSetupCarries(Computer& computer) {
  computer.SetResource(platform::resource_type::RawData, 16u, kSimUpdaterBytes);
  platform::VersionInfo version;
  version.hasFixedInfo = true;
  version.fileVersionMS = (ZEB_VERSION_MAJOR << 16) | ZEB_VERSION_MINOR;
  version.fileVersionLS = ZEB_VERSION_PATCH << 16;
  version.productVersionMS = version.fileVersionMS;
  version.productVersionLS = version.fileVersionLS;
  computer.SetVersionInfo(computer.profile().executablePath, version);
}

// Every clock the forms run moves the computer's clock.
void FollowTime(toolkit::headless::HeadlessBackend& forms, Computer& computer) {
  forms.SetTimeListener([&computer, last = std::int64_t{0}](std::int64_t now) mutable {
    computer.AdvanceTime(static_cast<std::uint64_t>(now - last));
    last = now;
  });
}

// Setup.exe of an earlier package: the setup program, with the windows'
// default answers.
std::uint32_t RunSetupProgram(Computer& computer, const std::string&) {
  toolkit::headless::HeadlessBackend forms;
  FollowTime(forms, computer);
  Run run(computer, forms);
  try {
    StartSetup(run);
  } catch (const ProcessExited& exited) {
    return exited.exitCode;
  }
  return 0;
}

// Starts the command line as the program would and waits for its exit code.
std::uint32_t StartAndWait(Computer& computer, const std::string& commandLine) {
  platform::Processes& processes = computer.processes();
  auto started = processes.StartProcess(commandLine, "", 1);
  if (!started) throw std::runtime_error("cannot start " + commandLine);
  (void)processes.WaitForProcess(*started, platform::Infinite);
  auto exitCode = processes.GetExitCode(*started);
  processes.CloseProcess(*started);
  return exitCode ? *exitCode : 1;
}

// Copies the earlier package to C:\<its folder's name> and makes its
// Setup.exe the setup program; the command line that starts it.
std::string PlaceEarlierPackage(Computer& computer, const EarlierRun& earlier) {
  std::string name = (earlier.packageFolder / "").parent_path().filename().string();
  std::string folder = "C:\\" + name;
  CopyPackage(computer, earlier.packageFolder, folder);
  computer.RegisterProgram(folder + "\\Setup.exe", RunSetupProgram);
  std::string commandLine = "\"" + folder + "\\Setup.exe\"";
  if (!earlier.arguments.empty()) commandLine += " " + earlier.arguments;
  return commandLine;
}

// The installation's Add/Remove Programs entry names its quiet uninstall.
std::optional<std::uint32_t> Uninstall(Computer& computer, Run& run) {
  RunState& state = run.state;
  std::string entry = std::string(kArpKeyPath) + state.settings.program.ProgramName +
                      state.settings.program.ProgramVersionSuffix;
  UseInstallRegistryView(run);
  RegistryReading quiet =
      ReadRegistryValue(run, state.ScopeRegistryRoot, entry, "QuietUninstallString");
  const auto* commandLine = std::get_if<std::string>(&quiet.value);
  if (!quiet.read() || commandLine == nullptr) return std::nullopt;
  return StartAndWait(computer, *commandLine);
}

}  // namespace

std::string SetupFolderOf(const Profile& profile) {
  const std::string& exe = profile.executablePath;
  return exe.substr(0, exe.find_last_of('\\'));
}

void CopyPackage(Computer& computer, const std::filesystem::path& packageFolder) {
  CopyPackage(computer, packageFolder, SetupFolderOf(computer.profile()));
}

void CopyPackage(Computer& computer, const std::filesystem::path& packageFolder,
                 const std::string& setupFolder) {
  if (packageFolder.empty()) return;
  computer.AddFolder(setupFolder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(packageFolder)) {
    std::string relative = std::filesystem::relative(entry.path(), packageFolder).string();
    for (char& c : relative) {
      if (c == '/') c = '\\';
    }
    std::string target = setupFolder + "\\" + relative;
    if (entry.is_directory()) {
      computer.AddFolder(target);
    } else if (entry.is_regular_file()) {
      computer.AddFile(target, ReadHostFile(entry.path()));
    }
  }
}

PackageRunResult RunPackage(const PackageRun& request,
                            const std::function<void(Computer&)>& prepare) {
  Profile profile = request.profile;
  profile.commandArguments = request.arguments;
  Computer computer(profile);
  resources::LoadStringTable(computer);
  resources::LoadInstallationAnimation(computer);
  CopyPackage(computer, request.packageFolder);
  PlaceSetupProgram(computer, request.packageFolder);
  uninstaller::InstallSimUninstaller(computer);
  CarryWhatSetupCarries(computer);
  (void)computer.files().SetCurrentFolder(SetupFolderOf(profile));
  if (prepare) prepare(computer);

  toolkit::headless::HeadlessBackend forms;
  for (const std::string& rule : request.answers) forms.Answer(rule);
  FollowTime(forms, computer);

  std::vector<std::string> earlierCommands;
  for (const EarlierRun& earlier : request.earlier) {
    earlierCommands.push_back(PlaceEarlierPackage(computer, earlier));
  }

  PackageRunResult result;
  ComputerPicture before = TakePicture(computer);
  if (!request.dumpFolder.empty()) WriteComputerDump(computer, request.dumpFolder / "before");
  try {
    for (const std::string& commandLine : earlierCommands) {
      result.earlierExitCodes.push_back(StartAndWait(computer, commandLine));
    }
  } catch (const std::exception& error) {
    result.failure = error.what();
  }
  Run run(computer, forms);
  if (result.failure.empty()) {
    try {
      try {
        StartSetup(run);
      } catch (const ProcessExited& exited) {
        result.exitCode = exited.exitCode;
      }
      if (request.uninstallAfter) result.uninstallExitCode = Uninstall(computer, run);
    } catch (const std::exception& error) {
      result.failure = error.what();
    }
  }
  result.transcript = forms.transcript().Format();
  result.installed =
      run.state.Outcome == exit_code::Success || run.state.Outcome == exit_code::RestartNeeded;
  result.changes = DescribeChanges(before, TakePicture(computer));
  if (!run.state.LogFilePath.empty()) {
    result.log = computer.FileContents(run.state.LogFilePath).value_or("");
  }
  if (!request.dumpFolder.empty()) WriteComputerDump(computer, request.dumpFolder / "after");
  return result;
}

}  // namespace zeb::sim
