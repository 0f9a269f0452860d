// Benchmark: a whole installation of a large package on the simulated
// computer: a recursive entry over a tree of folders and files, through the
// installation driver (copy, uninstall information, roll-back list). It
// prints the time taken and the rate; it asserts nothing about speed.
//
//   install_bench [FOLDERS [FILES_PER_FOLDER]]     (default 500 x 100)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_computer.h"
#include "core/registry_view.h"
#include "core/run.h"
#include "definition/definition_reader.h"
#include "definition/parse_settings.h"
#include "engine/installation_driver.h"
#include "forms/headless/headless_backend.h"
#include "log/installation_log.h"
#include "platform/resources.h"
#include "platform/sim/computer.h"
#include "platform/sim/process_exited.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int folders = argc > 1 ? std::atoi(argv[1]) : 500;
  const int filesPerFolder = argc > 2 ? std::atoi(argv[2]) : 100;

  zeb::sim::Computer computer(zeb::sim::MakeProfile(zeb::sim::WindowsVersion::WindowsXP));
  zeb::toolkit::headless::HeadlessBackend forms;
  zeb::Run run(computer, forms);
  const std::string setupFolder = zeb::bench::PlaceSetupProgram(computer);
  computer.SetResource(zeb::platform::resource_type::RawData, 5u, "MZ uninstaller");

  const Clock::time_point filling = Clock::now();
  const std::string payload(1024, 'x');
  for (int folder = 0; folder < folders; ++folder) {
    const std::string path = setupFolder + "\\data\\group" + std::to_string(folder / 50) +
                             "\\folder" + std::to_string(folder);
    computer.AddFolder(path);
    for (int file = 0; file < filesPerFolder; ++file) {
      computer.AddFile(path + "\\file" + std::to_string(file) + ".bin", payload);
    }
  }
  std::printf("package: %d folders, %d files, made in %.2f s\n", folders,
              folders * filesPerFolder, SecondsSince(filling));

  computer.AddFile(setupFolder + "\\ZEBset.dat",
                   "<PROGRAMINFO>\r\nNAME:Bench App\r\nVERSION:1.0\r\n</PROGRAMINFO>\r\n"
                   "<INSTALL>\r\ndata\\*.*<RECURSIVE><TO><PROGRAMFOLDER>\\data\r\n</INSTALL>\r\n");
  zeb::RunState& state = run.state;
  zeb::bench::PrepareRunState(computer, run, setupFolder);
  state.SilentLevel = 2;
  zeb::ReadDefinitionFile(run);
  zeb::IndexSections(run);
  zeb::ParseSettings(run, false);
  zeb::ParseSettings(run, true);
  run.destination.ProgramPath = "C:\\Program Files\\Bench App";
  computer.AddFolder(run.destination.ProgramPath);
  run.install.DoingTheInstall = true;
  state.InstallScope = 1;
  state.ScopeRegistryRoot = zeb::platform::RegistryRoot::LocalMachine;
  zeb::UseInstallRegistryView(run);

  const Clock::time_point installing = Clock::now();
  try {
    zeb::RunInstallation(run);
  } catch (const zeb::sim::ProcessExited& exited) {
    std::printf("the installation ended the run with exit code %u\n", exited.exitCode);
    return 1;
  }
  const double seconds = SecondsSince(installing);
  const std::size_t installed = state.journal.InstalledFiles.size();
  std::printf("installed %zu files and %zu folders in %.2f s (%.0f files/s)\n", installed,
              state.journal.CreatedFolders.size(), seconds,
              seconds > 0 ? installed / seconds : 0.0);
  return installed >= static_cast<std::size_t>(folders * filesPerFolder) ? 0 : 1;
}
