#include "apps/uninstall/cleaner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/path_parts.h"

namespace zeb::uninstall {

namespace {

// After a process ends, Windows may hold its program file a moment longer.
constexpr int kDeleteAttempts = 20;
constexpr std::uint32_t kDeleteRetryMilliseconds = 250;

void WaitForEnd(platform::Processes& processes, std::uint32_t processId) {
  auto process = processes.OpenProcess(processId);
  if (!process) return;  // it has ended already
  (void)processes.WaitForProcess(*process, platform::Infinite);
  processes.CloseProcess(*process);
}

void DeleteProgramFile(platform::Machine& machine, const std::string& path) {
  platform::FileSystem& files = machine.files();
  if (!files.GetAttributes(path)) return;
  (void)files.SetAttributes(path, platform::attributes::Normal);
  for (int attempt = 1; attempt <= kDeleteAttempts; ++attempt) {
    if (files.DeleteFile(path)) return;
    if (!files.GetAttributes(path)) return;
    machine.clock().Sleep(kDeleteRetryMilliseconds);
  }
  (void)files.MoveFileAtRestart(path, "");
}

std::size_t Depth(const std::string& folder) {
  return static_cast<std::size_t>(std::count(folder.begin(), folder.end(), '\\'));
}

// RemoveDirectory removes a folder only when it is empty.
void RemoveEmptyFolders(platform::FileSystem& files, std::vector<std::string> folders) {
  std::stable_sort(folders.begin(), folders.end(),
                   [](const std::string& a, const std::string& b) { return Depth(a) > Depth(b); });
  for (const std::string& folder : folders) (void)files.RemoveFolder(folder);
}

}  // namespace

std::uint32_t RunCleaner(platform::Machine& machine, const CleanUpOrder& order) {
  WaitForEnd(machine.processes(), order.processId);
  DeleteProgramFile(machine, order.programPath);
  RemoveEmptyFolders(machine.files(), order.folders);
  // The copy goes at the next restart, and with it the private folder it
  // was started from, once empty.
  const std::string copy = machine.resources().ExecutablePath();
  (void)machine.files().MoveFileAtRestart(copy, "");
  const std::string folder = text::FolderOf(copy);
  if (text::FileNameOf(folder).starts_with("ZEB-")) {
    (void)machine.files().MoveFileAtRestart(folder, "");
  }
  return 0;
}

}  // namespace zeb::uninstall
