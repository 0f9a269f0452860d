#include "apps/uninstall/self_removal.h"

#include "apps/uninstall/clean_up_command.h"
#include "platform/shell.h"

namespace zeb::uninstall {

std::string CleanerCopyPath(platform::FileSystem& files, const std::string& tempFolder,
                            std::uint32_t processId) {
  std::string base = tempFolder + "\\ZEBClean" + std::to_string(processId);
  std::string path = base + ".exe";
  for (int n = 1; files.GetAttributes(path) && n < 1000; ++n) {
    path = base + "-" + std::to_string(n) + ".exe";
  }
  return path;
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
  std::string copy = CleanerCopyPath(files, tempFolder, order.processId);
  if (!files.CopyFile(programPath, copy, true)) return;

  // The cleaner works from the temporary folder: a current folder inside the
  // program folder would keep that folder from being removed.
  auto cleaner = processes.StartProcess("\"" + copy + "\" " + CleanUpArguments(order), tempFolder,
                                        platform::show_command::Hide);
  if (!cleaner) {
    (void)files.DeleteFile(copy);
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
