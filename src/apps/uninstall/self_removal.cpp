#include "apps/uninstall/self_removal.h"

#include "apps/uninstall/clean_up_command.h"
#include "platform/shell.h"

namespace zeb::uninstall {

std::string CleanerCopyName(std::uint32_t processId) {
  return "ZEBClean" + std::to_string(processId) + ".exe";
}

void CleanerSelfRemoval::RemoveAfterExit(const std::string& programPath,
                                         const std::vector<std::string>& foldersToRemoveIfEmpty) {
  platform::FileSystem& files = machine_.files();
  platform::Processes& processes = machine_.processes();

  auto temp = files.TempFolder();
  if (!temp) return;
  std::string tempFolder = *temp;
  while (!tempFolder.empty() && tempFolder.back() == '\\') tempFolder.pop_back();

  CleanUpOrder order{processes.CurrentProcessId(), programPath, foldersToRemoveIfEmpty};
  // The copy waits in a folder of its own that no other process can have
  // prepared, and that only administrators may change when the uninstaller
  // runs as one: the copy runs with the uninstaller's rights.
  const bool administrator = machine_.system().IsAdministrator().value_or(false);
  platform::Result<std::string> folder = files.CreatePrivateFolder(tempFolder, administrator);
  if (!folder) return;
  std::string copy = *folder + "\\" + CleanerCopyName(order.processId);
  if (!files.CopyFile(programPath, copy, true)) {
    (void)files.RemoveFolder(*folder);
    return;
  }

  // The cleaner works from the temporary folder: a current folder inside the
  // program folder would keep that folder from being removed.
  auto cleaner = processes.StartProcess("\"" + copy + "\" " + CleanUpArguments(order), tempFolder,
                                        platform::show_command::Hide);
  if (!cleaner) {
    (void)files.DeleteFile(copy);
    (void)files.RemoveFolder(*folder);
    return;
  }
  auto mutex = machine_.mutexes().OpenMutex(uninstaller::kUninstallerMutex, platform::Synchronize);
  if (mutex) {
    (void)machine_.mutexes().ShareMutexWith(*mutex, *cleaner);
    (void)machine_.mutexes().CloseMutex(*mutex);
  }
  processes.CloseProcess(*cleaner);
}

}  // namespace zeb::uninstall
