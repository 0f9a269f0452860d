// What the uninstaller learns from the installation: the author's three
// uninstall sections, the Add/Remove Programs entry, the uninstall
// definition file ("ZEBun.dat" or a numbered variant) and, for upgrades,
// the created folders an earlier installation hands on.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

inline constexpr const char* kArpKeyPath = "SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL\\";

inline constexpr const char* kUninstallFileErrorNotice =
    "Error Creating the Uninstall Information file!  This program may not be able to be "
    "uninstalled!";

// Sets UninstallDefinitionPath: the first of ProgramPath + "\ZEBun.dat",
// "\ZEBun1.dat" ... "\ZEBun999.dat" that does not exist; the last when all do.
void ChooseUninstallFileName(Run& run);

// Writes the Add/Remove Programs entry under ScopeRegistryRoot when the
// package has an uninstaller, and records its removal for the uninstaller.
// Every error is ignored.
void WriteArpEntry(Run& run);

// Writes the uninstall definition file at UninstallDefinitionPath (ANSI,
// CR LF, hidden and read-only afterwards); a failure shows its notice and
// the installation goes on.
void WriteUninstallDefinitionFile(Run& run);

// Upgrades: the program-folder levels the earlier installation's setup made
// (its <REMOVEPROGRAMFOLDERS>) that are the new program folder or lie above
// it and exist now become this run's, so the new uninstaller removes them.
// Runs before CollectCarriedFolders, which deletes the files it reads.
void CarryProgramFolderLevels(Run& run);

// Upgrades: gathers into TempFolder\zebun-cf.dat the created folders of the
// earlier installation's uninstall definition files (TempFolder\zebun-aff-n.dat)
// that still exist, then deletes those files.
void CollectCarriedFolders(Run& run);

// Upgrades: adds the carried folders that are the folder or lie above it to
// CreatedFolders, once per run.
void MergeCarriedFolders(Run& run, const std::string& folder);

}  // namespace zeb
