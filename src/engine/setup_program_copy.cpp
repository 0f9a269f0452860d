// Carrying the setup program into the program folder as "zebexec.dat", for
// the uninstaller and later maintenance runs.
#include <array>
#include <string>

#include "definition/install_section.h"
#include "engine/file_copy.h"
#include "engine/installation_driver.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace zeb {

namespace {

constexpr double kMinimumKilobytes = 100;
constexpr std::array<const char*, 4> kSetupProgramNames = {"\\Setup.exe", "\\VUzo1.exe",
                                                           "\\VUzo2.exe", "\\SetupProgram.exe"};

// The file's size in kilobytes (with fractions); 0 when it does not exist.
double SizeInKilobytes(Run& run, const std::string& path) {
  const auto found = run.machine.files().FindFiles(path);
  if (!found || found->empty()) return 0;
  return static_cast<double>(found->front().size) / 1024.0;
}

}  // namespace

void AddSetupProgramCopies(Run& run) {
  const std::string target = run.destination.ProgramPath + "\\zebexec.dat";
  bool anyLarge = false;
  for (const char* name : kSetupProgramNames) {
    const std::string path = run.state.SetupFolder + name;
    if (SizeInKilobytes(run, path) > kMinimumKilobytes) {
      AddInstallEntry(run, path, target);
      anyLarge = true;
    }
  }
  if (anyLarge || run.state.RedirectedExeFolder.empty()) return;
  const std::string redirected = run.state.RedirectedExeFolder + "\\Setup.exe";
  if (SizeInKilobytes(run, redirected) > kMinimumKilobytes) AddInstallEntry(run, redirected, target);
}

}  // namespace zeb
