#include "apps/zebsim/package_run.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "apps/zebsim/computer_changes.h"
#include "core/run.h"
#include "core/run_control.h"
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

}  // namespace

std::string SetupFolderOf(const Profile& profile) {
  const std::string& exe = profile.executablePath;
  return exe.substr(0, exe.find_last_of('\\'));
}

void CopyPackage(Computer& computer, const std::filesystem::path& packageFolder) {
  if (packageFolder.empty()) return;
  std::string setupFolder = SetupFolderOf(computer.profile());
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
  computer.AddFile(profile.executablePath);
  uninstaller::InstallSimUninstaller(computer);
  (void)computer.files().SetCurrentFolder(SetupFolderOf(profile));
  if (prepare) prepare(computer);

  toolkit::headless::HeadlessBackend forms;
  for (const std::string& rule : request.answers) forms.Answer(rule);
  forms.SetTimeListener([&computer, last = std::int64_t{0}](std::int64_t now) mutable {
    computer.AdvanceTime(static_cast<std::uint64_t>(now - last));
    last = now;
  });

  PackageRunResult result;
  ComputerPicture before = TakePicture(computer);
  Run run(computer, forms);
  try {
    StartSetup(run);
  } catch (const ProcessExited& exited) {
    result.exitCode = exited.exitCode;
  } catch (const std::exception& error) {
    result.failure = error.what();
  }
  result.transcript = forms.transcript().Format();
  result.installed =
      run.state.Outcome == exit_code::Success || run.state.Outcome == exit_code::RestartNeeded;
  result.changes = DescribeChanges(before, TakePicture(computer));
  if (!run.state.LogFilePath.empty()) {
    result.log = computer.FileContents(run.state.LogFilePath).value_or("");
  }
  return result;
}

}  // namespace zeb::sim
