#include "uninstaller/undo_files.h"

#include <string_view>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/file_checks.h"

namespace zeb::uninstaller {
namespace {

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

}  // namespace

void UseFileView(Run& run, bool view64) {
  if (!run.state.facts.Is64BitWindows) return;
  platform::FileSystem& files = run.machine.files();
  (void)(view64 ? files.DisableWow64FsRedirection() : files.RevertWow64FsRedirection());
}

void DeleteListedFile(Run& run, const std::string& line, bool view64, FileUndo& work) {
  std::string path = line;
  std::optional<bool> lineView64;
  if (EndsWithIgnoringCase(path, "<64BIT>")) lineView64 = true;
  if (EndsWithIgnoringCase(path, "<32BIT>")) lineView64 = false;
  if (lineView64) {
    path = text::TrimBlanks(std::string_view(path).substr(0, path.size() - 7));
    if (*lineView64 && !run.state.facts.Is64BitWindows) return;  // no 64-bit System folder here
    UseFileView(run, *lineView64);
  }
  if (IsPattern(path)) {
    const std::string folder = text::FolderOf(path);
    if (auto entries = run.machine.files().FindFiles(path)) {
      for (const platform::DirectoryEntry& entry : *entries) {
        if ((entry.attributes & kDirectory) != 0) continue;
        RemoveInstalledFile(run, folder + "\\" + entry.name, work);
      }
    }
  } else if (!FolderExists(run, path)) {
    RemoveInstalledFile(run, path, work);
  }
  if (lineView64) UseFileView(run, view64);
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
