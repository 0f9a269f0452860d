// The installation driver: the fixed sequence of phases that performs an
// installation once the destination folder is confirmed, and the decisions
// it owns between them (redirection, restore point, the uninstaller, the
// extra files, the patch record).
#pragma once

#include <string>
#include <vector>

#include "core/run.h"

namespace zeb {

inline constexpr const char* kPatchRecordFileName = "zebpatch.dat";

// Performs the installation; returns normally (also after the early return
// when files already exist), or ends the run through EndSetupRun.
void RunInstallation(Run& run);

// Restore point: begin (description cut to 64 characters; refused while one
// is open) and end of the open one. True on success.
bool BeginRestorePoint(Run& run, const std::string& description);
bool EndRestorePoint(Run& run);
// Decides NoSystemRestore from the marker key, "/SRN", "/SRY" and
// CreateRestorePoint.
void DecideSystemRestore(Run& run);

// The patch record file: one line name + "/*\" + version per installed patch.
bool PatchRecordContains(Run& run, const std::string& recordFile, const std::string& name);
void AddPatchRecord(Run& run, const std::string& recordFile, const std::string& name,
                    const std::string& version);
// The trimmed, non-empty names of a comma-separated list (SETINSTALLEDPATCH:,
// SETINSTALLEDPATCHIFEXIST:).
std::vector<std::string> PatchNames(const std::string& list);

// Puts the uninstaller at UninstallerTempCopy (from the setup folder's
// ZEBUninstaller.exe in test mode, else from the resource RCDATA 5) and
// makes copy-list entry 1 install it; errors are ignored.
void ExtractUninstaller(Run& run);

// Adds the setup program (over 100 kilobytes) to the copy list as
// ProgramPath\zebexec.dat.
void AddSetupProgramCopies(Run& run);

// Upgrade processing before and after the copy. Return whether the
// preinstall processing advanced the progress bar.
bool PreinstallUpgradeProcessing(Run& run);
void PostcopyUpgradeProcessing(Run& run);

}  // namespace zeb
