// Files that go into the System folder: version rules, backups,
// registration, and replacing files that are in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/run.h"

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

// Installs copy-list entry `entry` (1-based) as a system file. With stop-on-
// error processing (error mode 1 or more) a failing step raises its
// RunTimeError; with ignore-errors processing it is passed over. A failed
// redirection switch, or a file in use during a current-user installation,
// raises InstallationFailure (engine/installation_failure.h) in either mode.
void ProcessSystemFile(Run& run, std::size_t entry);

// Switches file-system redirection back when the last system file changed
// it; a failed switch raises InstallationFailure.
void RestoreSystemFileRedirection(Run& run);

// At the end of the file phase, when system files were backed up: the
// current numbered backup folder and "SystemFileBackups" become hidden.
void HideSystemFileBackups(Run& run);

// Takes over a file that could not be replaced because it is in use: a copy
// "zebprocren" + n + ".dat" in the program folder replaces the target at the
// next restart, and RebootSetting becomes 1. A system file is also listed in
// "ZEBregisf.dat" and registered after the restart by the uninstaller
// through the RunOnce value "ZEBRegMod". Raises a RunTimeError when a step
// fails. The caller has raised InUseCount to n and logs around the call.
void InUseProcess(Run& run, int inUseNumber, const std::string& source, const std::string& target,
                  bool systemFile, bool is64);

}  // namespace zeb
