// A file that could not be replaced because it is in use: replaced at the
// next restart, and for a system file registered after it.
#include <algorithm>

#include "core/file_checks.h"
#include "engine/file_copy.h"
#include "engine/replace_on_reboot.h"
#include "engine/system_files.h"
#include "engine/uninstaller_contract.h"
#include "log/installation_log.h"

namespace zeb {
namespace {

constexpr const char* kRunOnceKey = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\RUNONCE";
constexpr const char* kRestartRegistrationValue = "ZEBRegMod";
constexpr std::uint32_t kUninstallerResource = 5;

// Appends one line to the program folder's list of files to register after
// the restart.
void AddRestartRegistration(Run& run, const std::string& target, bool is64) {
  WriteTimedLogLine(run, " - Write ZEBregisf.dat to program path");
  WriteTimedLogLine(run, is64 ? " - Write to ZEBregisf.dat as 64-bit"
                              : " - Write to ZEBregisf.dat as 32-bit");
  platform::FileSystem& files = run.machine.files();
  std::string line = run.machine.locale().Utf8ToAnsi((is64 ? "<64BIT>" : "") + target) + "\r\n";
  platform::Result<platform::FileHandle> file = files.OpenForWriting(
      run.destination.ProgramPath + "\\ZEBregisf.dat", platform::WriteMode::Append);
  ThrowIfFailed(file.status());
  platform::Status written = files.WriteToFile(*file, line);
  (void)files.CloseFile(*file);
  ThrowIfFailed(written);
}

// The RunOnce value that starts the uninstaller once after the restart;
// text with two "%" is stored as an expandable string.
void SetRestartRegistrationCommand(Run& run, const std::string& command) {
  platform::Registry& registry = run.machine.registry();
  constexpr auto root = platform::RegistryRoot::CurrentUser;
  constexpr std::uint32_t access = platform::registry_access::Write;
  ThrowIfFailed(registry.CreateKey(root, kRunOnceKey, access));
  bool expandable = std::count(command.begin(), command.end(), '%') >= 2;
  ThrowIfFailed(registry.WriteValue(root, kRunOnceKey, kRestartRegistrationValue,
                                    expandable ? platform::RegistryValue::ExpandString(command)
                                               : platform::RegistryValue::String(command),
                                    access));
}

void ScheduleRestartRegistration(Run& run) {
  const std::string& folder = run.destination.ProgramPath;
  if (!run.state.UninstallerFileName.empty()) {
    WriteTimedLogLine(run,
                      " - Write RunOnce key to uninstaller prog which will just process the "
                      "registering of sys files after restart");
    SetRestartRegistrationCommand(
        run, RestartRegistrationCommand(folder + "\\" + run.state.UninstallerFileName, folder));
    return;
  }
  std::string extraProgram = folder + "\\ZEBExtraProc.exe";
  if (FileExists(run, extraProgram)) return;
  platform::Result<std::string> uninstaller = run.machine.resources().LoadResourceData(
      platform::resource_type::RawData, kUninstallerResource);
  ThrowIfFailed(uninstaller.status());
  ThrowIfFailed(run.machine.files().WriteFile(extraProgram, *uninstaller));
  WriteTimedLogLine(run,
                    " - Write RunOnce key to uninstaller prog (in prog folder) which will just "
                    "process the registering of sys files after restart");
  SetRestartRegistrationCommand(run, RestartRegistrationCommand(extraProgram, folder));
}

}  // namespace

void InUseProcess(Run& run, int inUseNumber, const std::string& source, const std::string& target,
                  bool systemFile, bool is64) {
  std::string copyName = "zebprocren" + std::to_string(inUseNumber) + ".dat";
  WriteTimedLogLine(run, " - File is IN USE!");
  WriteTimedLogLine(run, " - Will overwrite on Reboot");
  WriteTimedLogLine(run, " - Reboot mode will be set");
  WriteTimedLogLine(run, " - Writing temp file to program path as: " + copyName);
  std::string temporaryCopy = run.destination.ProgramPath + "\\" + copyName;
  CopyOneFile(run, source, temporaryCopy);

  WriteTimedLogLine(run, " - Now processing to set file for reboot replace");
  ReplaceOnReboot(run, run.state.facts.OsPlatform, run.state.facts.WindowsFolder, temporaryCopy,
                  target);
  run.state.settings.miscellaneous.RebootSetting = 1;
  if (!systemFile) return;

  AddRestartRegistration(run, target, is64);
  ScheduleRestartRegistration(run);
}

}  // namespace zeb
