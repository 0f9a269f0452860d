// The destination folder put into the parsed settings: "<PROGRAMFOLDER>"
// becomes the folder the user chose, once the installation starts.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// Replaces every "<PROGRAMFOLDER>" (any case) in the text by the folder.
void ReplaceProgramFolder(std::string& text, const std::string& programFolder);

// An uninstall-files line: "<PROGRAMFOLDER>" as above; then each
// "<SYSTEMFOLDER64BIT>" becomes the System folder with "<64BIT>" added at
// the end of the line, and each "<SYSTEMFOLDER32BIT>" likewise with
// "<32BIT>" ("<SYSTEMFOLDER64BIT>\x.dll" gives "C:\WINDOWS\system32\x.dll<64BIT>").
void ExpandUninstallFileLine(std::string& line, const std::string& programFolder,
                             const std::string& systemFolder);

// Replaces "<PROGRAMFOLDER>" by ProgramPath in the parsed tables and
// settings. A run-time error goes to the caller: the installation driver
// ends the run with it (FailProgramFolderExpansion), once it is in the log.
void ExpandProgramFolder(Run& run);

}  // namespace zeb
