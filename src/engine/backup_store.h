// The files an installation keeps below the program folder for its undo,
// and where they lie: the backups of replaced files ("OverwriteFileBackups\n"
// with its index "ovindex.dat"), the backups of replaced system files
// ("SystemFileBackups\n") and the uninstall definition file ("ZEBun.dat" or
// a numbered variant). Every other file asks here for these names.
#pragma once

#include <string>
#include <vector>

#include "core/run.h"
#include "platform/files.h"

namespace zeb {

// P\OverwriteFileBackups
std::string OverwriteBackupsFolder(const std::string& programFolder);
// P\OverwriteFileBackups\n
std::string OverwriteBackupFolder(const std::string& programFolder, int number);
// P\OverwriteFileBackups\n\ovindex.dat
std::string OverwriteIndexPath(const std::string& programFolder, int number);

// One line of the overwrite index: the backup's name inside its numbered
// folder, "<TO>", and the full path of the file it replaced.
struct OverwriteIndexEntry {
  std::string backupName;
  std::string original;
};

// The index's entries, read from the system's ANSI code page. The last line
// may lack its CR LF; a line without "<TO>" (in any case) is no entry; an
// index that cannot be read has none.
std::vector<OverwriteIndexEntry> ReadOverwriteIndex(Run& run, const std::string& index);

// Appends the entry's line, in ANSI and ended by CR LF, to the open index;
// raises the run-time error of a failed write.
void WriteOverwriteIndexLine(Run& run, platform::FileHandle index,
                             const OverwriteIndexEntry& entry);

// P\SystemFileBackups
std::string SystemBackupsFolder(const std::string& programFolder);
// P\SystemFileBackups\n
std::string SystemBackupFolder(const std::string& programFolder, int number);

// The highest number of an uninstall definition file's name.
inline constexpr int kLastUninstallFileNumber = 999;
// P\ZEBun.dat for 0, P\ZEBun<n>.dat for n from 1 to kLastUninstallFileNumber
std::string UninstallDefinitionPath(const std::string& programFolder, int number);
// P\ZEBun*.dat: every uninstall definition file of the folder
std::string UninstallDefinitionPattern(const std::string& programFolder);

}  // namespace zeb
