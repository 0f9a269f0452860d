#include "engine/backup_store.h"

#include <algorithm>

#include "base/text_rules.h"
#include "core/run_time_error.h"

namespace zeb {
namespace {

constexpr std::string_view kIndexSeparator = "<TO>";

}  // namespace

std::string OverwriteBackupsFolder(const std::string& programFolder) {
  return programFolder + "\\OverwriteFileBackups";
}

std::string OverwriteBackupFolder(const std::string& programFolder, int number) {
  return OverwriteBackupsFolder(programFolder) + "\\" + std::to_string(number);
}

std::string OverwriteIndexPath(const std::string& programFolder, int number) {
  return OverwriteBackupFolder(programFolder, number) + "\\ovindex.dat";
}

std::vector<OverwriteIndexEntry> ReadOverwriteIndex(Run& run, const std::string& index) {
  std::vector<OverwriteIndexEntry> entries;
  platform::Result<std::string> bytes = run.machine.files().ReadFile(index);
  if (!bytes) return entries;
  const std::string text = run.machine.locale().AnsiToUtf8(*bytes);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    start = end + 1;
    std::size_t to = text::FindIgnoringCase(line, kIndexSeparator);
    if (to == std::string::npos) continue;
    entries.push_back({line.substr(0, to), line.substr(to + kIndexSeparator.size())});
  }
  return entries;
}

void WriteOverwriteIndexLine(Run& run, platform::FileHandle index,
                             const OverwriteIndexEntry& entry) {
  std::string line = entry.backupName;
  line += kIndexSeparator;
  line += entry.original;
  line = run.machine.locale().Utf8ToAnsi(line) + "\r\n";
  ThrowIfFailed(run.machine.files().WriteToFile(index, line));
}

std::string SystemBackupsFolder(const std::string& programFolder) {
  return programFolder + "\\SystemFileBackups";
}

std::string SystemBackupFolder(const std::string& programFolder, int number) {
  return SystemBackupsFolder(programFolder) + "\\" + std::to_string(number);
}

std::string UninstallDefinitionPath(const std::string& programFolder, int number) {
  if (number == 0) return programFolder + "\\ZEBun.dat";
  return programFolder + "\\ZEBun" + std::to_string(number) + ".dat";
}

std::string UninstallDefinitionPattern(const std::string& programFolder) {
  return programFolder + "\\ZEBun*.dat";
}

}  // namespace zeb
