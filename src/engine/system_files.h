// Files that go into the System folder: version rules, backups,
// registration, and replacing files that are in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "startup/run.h"

namespace zeb {

// The four numbers of a file's fixed version information.
struct FileVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t revision = 0;
  std::uint32_t build = 0;
  bool success = false;  // false when the file has no version information
};

FileVersion ReadFileVersion(Run& run, const std::string& path);

// major.minor.revision.build
std::string VersionText(const FileVersion& version);

// Installs copy-list entry `entry` (1-based) as a system file; raises the
// entry's error.
void ProcessSystemFile(Run& run, std::size_t entry);

// Switches file-system redirection back when the last system file changed it.
void RestoreSystemFileRedirection(Run& run);

// Takes over a file that could not be replaced because it is in use.
void InUseProcess(Run& run, int inUseNumber, const std::string& source, const std::string& target,
                  bool systemFile, bool is64);

}  // namespace zeb
