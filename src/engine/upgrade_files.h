// Upgrades: the earlier installation's files an upgrade carries over, kept
// aside while the earlier version is removed and brought into the new
// installation after the copy; the earlier uninstall definition files they
// are judged by; the earlier registry lines an upgrade keeps; and the patch
// step that makes the patched program's uninstaller remove the patch first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/run.h"
#include "core/run_time_error.h"

namespace zeb {

inline constexpr const char* kUpgradeListFileName = "upgfilelist.dat";

// Makes every <UPGRADEFILES> entry's paths absolute (the earlier one against
// FoundProgramFolder, the new one against ProgramPath) and, on Windows
// Vista and later, points an earlier path into the user's VirtualStore when
// the earlier program wrote its file there instead.
void CompleteUpgradePaths(Run& run);

// The earlier installation's uninstall definition files: FoundUninstallFile
// and those its <RUNPROGRAMS> sections run (two levels), each copied to
// TempFolder\zebun-aff-n.dat (OldUninstallFileCount). Errors are ignored.
std::vector<std::string> CollectUninstallFileChain(Run& run);

// The folder this run keeps the carried files in: TempFolder\ZEBUpgradeTemp,
// or the first numbered one (ZEBUpgradeTemp2, ...) that does not exist, so
// that files an earlier failed upgrade left there are never wiped.
std::string ChooseUpgradeSaveFolder(Run& run);

// Copies every carried file into `folder` as n.dat and writes the list
// file; only when every existing file was saved are the earlier files
// removed (unless UPGRADELEAVEOLD:). Nothing when they were all saved; else
// the error of the file that could not be saved, with the folder removed
// again and every earlier file where it was.
std::optional<RunTimeError> SaveUpgradeFiles(Run& run, const std::string& folder);

// Copies the saved files to their places in the new installation, as the
// list file says; a file the earlier uninstaller would have removed is
// added to InstalledFiles. Every error is logged and the next line goes on;
// a saved copy is deleted only once it is in place, so one that could not
// be placed stays in `folder`, which then stays too.
void RestoreUpgradeFiles(Run& run, const std::string& folder);

// A run that fails between saving and restoring: the saved files go back to
// where the earlier installation had them. Never raises.
void ReturnSavedUpgradeFiles(Run& run);

// The <REGISTRY> statements of an earlier uninstall definition file, without
// those that delete an Add/Remove Programs entry; the error when it cannot
// be read.
std::optional<RunTimeError> CollectOldRegistryLines(Run& run, const std::string& earlierFile);

// Writes the patch's uninstaller command into the <RUNPROGRAMS> section of
// the patched program's uninstall definition file (adding the section when
// there is none); the error when the file could not be rewritten.
std::optional<RunTimeError> AmendPatchedUninstallFile(Run& run, const std::string& file);

}  // namespace zeb
