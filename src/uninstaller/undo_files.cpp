#include "uninstaller/undo_files.h"

#include <algorithm>
#include <string_view>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/file_attributes.h"
#include "core/file_checks.h"
#include "core/run_time_error.h"
#include "engine/file_copy.h"
#include "engine/replace_on_reboot.h"

namespace zeb::uninstaller {
namespace {

constexpr std::uint32_t kNormal = platform::attributes::Normal;
constexpr std::uint32_t kDirectory = platform::attributes::Directory;

bool EndsWithIgnoringCase(const std::string& line, std::string_view ending) {
  return line.size() >= ending.size() &&
         text::EqualsIgnoringCase(std::string_view(line).substr(line.size() - ending.size()), ending);
}

bool IsPattern(const std::string& path) {
  std::size_t slash = path.find_last_of('\\');
  std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  return path.find_first_of("*?", name) != std::string::npos;
}

// Deletes the file, or schedules its deletion at the next restart when it
// cannot go now (it is in use).
void DeleteOrSchedule(Run& run, const std::string& path, FileWork& work) {
  if (DeleteAnyFile(run, path)) return;
  try {
    ReplaceOnReboot(run, run.state.OsPlatform, run.state.WindowsFolder, path, "");
    work.removedAtRestart.push_back(path);
  } catch (const RunTimeError&) {
    work.failed = true;
  }
}

// The index's lines: backup name "<TO>" original path.
std::vector<std::string> IndexLines(Run& run, const std::string& index) {
  std::vector<std::string> lines;
  platform::Result<std::string> bytes = run.machine.files().ReadFile(index);
  if (!bytes) return lines;
  std::string text = run.machine.locale().AnsiToUtf8(*bytes);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

bool DeleteAnyFile(Run& run, const std::string& path) {
  platform::FileSystem& files = run.machine.files();
  platform::Result<std::uint32_t> attributes = files.GetAttributes(path);
  if (!attributes) return true;  // already gone
  if ((*attributes & kDirectory) != 0) return false;
  if (*attributes != kNormal) (void)files.SetAttributes(path, kNormal);
  if (files.DeleteFile(path)) return true;
  if (!files.GetAttributes(path)) return true;
  (void)files.SetAttributes(path, *attributes);
  return false;
}

void UseFileView(Run& run, bool view64) {
  if (!run.state.Is64BitWindows) return;
  platform::FileSystem& files = run.machine.files();
  (void)(view64 ? files.DisableWow64FsRedirection() : files.RevertWow64FsRedirection());
}

void DeleteListedFile(Run& run, const std::string& line, bool view64, FileWork& work) {
  std::string path = line;
  std::optional<bool> lineView64;
  if (EndsWithIgnoringCase(path, "<64BIT>")) lineView64 = true;
  if (EndsWithIgnoringCase(path, "<32BIT>")) lineView64 = false;
  if (lineView64) {
    path = text::TrimBlanks(std::string_view(path).substr(0, path.size() - 7));
    if (*lineView64 && !run.state.Is64BitWindows) return;  // no 64-bit System folder here
    UseFileView(run, *lineView64);
  }
  if (IsPattern(path)) {
    const std::string folder = text::FolderOf(path);
    if (auto entries = run.machine.files().FindFiles(path)) {
      for (const platform::DirectoryEntry& entry : *entries) {
        if ((entry.attributes & kDirectory) == 0) DeleteOrSchedule(run, folder + "\\" + entry.name, work);
      }
    }
  } else if (!FolderExists(run, path)) {
    DeleteOrSchedule(run, path, work);
  }
  if (lineView64) UseFileView(run, view64);
}

void RestoreOverwrittenFiles(Run& run, const std::string& programFolder, int number,
                             FileWork& work) {
  if (number <= 0) return;
  platform::FileSystem& files = run.machine.files();
  const std::string backups = programFolder + "\\OverwriteFileBackups";
  const std::string folder = backups + "\\" + std::to_string(number);
  if (!FolderExists(run, folder)) return;
  const std::string index = folder + "\\ovindex.dat";
  SetAttributes(run, folder, kNormal);
  bool allBack = true;
  for (const std::string& line : IndexLines(run, index)) {
    std::size_t to = text::FindIgnoringCase(line, "<TO>");
    if (to == std::string::npos) continue;
    const std::string backup = folder + "\\" + line.substr(0, to);
    const std::string original = line.substr(to + 4);
    if (!files.GetAttributes(backup)) continue;  // put back by an earlier run
    try {
      CopyOneFile(run, backup, original);
      (void)DeleteAnyFile(run, backup);
    } catch (const RunTimeError&) {
      // The original's place is still taken (in use): it comes back at the
      // next restart, and its backup stays until then.
      try {
        ReplaceOnReboot(run, run.state.OsPlatform, run.state.WindowsFolder, backup, original);
        work.removedAtRestart.push_back(original);
      } catch (const RunTimeError&) {
        work.failed = true;
      }
      allBack = false;
    }
  }
  if (!allBack) return;
  (void)DeleteAnyFile(run, index);
  (void)RemoveFolderIfEmpty(run, folder);
  SetAttributes(run, backups, kNormal);
  (void)RemoveFolderIfEmpty(run, backups);
}

void RemoveSystemFileBackups(Run& run, const std::string& programFolder, int number) {
  if (number <= 0) return;
  const std::string backups = programFolder + "\\SystemFileBackups";
  for (int n = number; n >= 1; --n) {
    const std::string folder = backups + "\\" + std::to_string(n);
    if (!FolderExists(run, folder)) continue;
    for (const std::string& file : FilesBelow(run, folder)) (void)DeleteAnyFile(run, file);
    SetAttributes(run, folder, kNormal);
    (void)RemoveFolderIfEmpty(run, folder);
  }
  SetAttributes(run, backups, kNormal);
  (void)RemoveFolderIfEmpty(run, backups);
}

bool RemoveFolderIfEmpty(Run& run, const std::string& folder) {
  if (!FolderExists(run, folder)) return true;
  platform::FileSystem& files = run.machine.files();
  platform::Result<std::uint32_t> attributes = files.GetAttributes(folder);
  if (files.RemoveFolder(folder)) return true;
  // A read-only folder is refused whether it is empty or not.
  if (attributes && (*attributes & ~kDirectory) != 0) {
    (void)files.SetAttributes(folder, kNormal);
    if (files.RemoveFolder(folder)) return true;
    (void)files.SetAttributes(folder, *attributes);
  }
  return !FolderExists(run, folder);
}

std::vector<std::string> FilesBelow(Run& run, const std::string& folder) {
  std::vector<std::string> found;
  auto entries = run.machine.files().FindFiles(folder + "\\*.*");
  if (!entries) return found;
  for (const platform::DirectoryEntry& entry : *entries) {
    const std::string path = folder + "\\" + entry.name;
    if ((entry.attributes & kDirectory) != 0) {
      std::vector<std::string> below = FilesBelow(run, path);
      found.insert(found.end(), below.begin(), below.end());
    } else {
      found.push_back(path);
    }
  }
  return found;
}

std::vector<std::string> FoldersBelow(Run& run, const std::string& folder) {
  std::vector<std::string> found;
  auto entries = run.machine.files().FindFiles(folder + "\\*.*");
  if (!entries) return found;
  for (const platform::DirectoryEntry& entry : *entries) {
    if ((entry.attributes & kDirectory) == 0) continue;
    const std::string path = folder + "\\" + entry.name;
    std::vector<std::string> below = FoldersBelow(run, path);
    found.insert(found.end(), below.begin(), below.end());
    found.push_back(path);
  }
  return found;
}

}  // namespace zeb::uninstaller
