// Every command line the setup program builds for the uninstaller, in one
// place, and the reading of a stored one.
//
// The uninstaller's path is always written in double quotes, so that a
// program folder with blanks neither breaks the call nor starts another
// program; the rest of each line is as the uninstaller reads it (the
// uninstall definition file, then the switches). Stored commands of earlier
// installations may lack the quotes: SplitUninstallCommand reads both.
#pragma once

#include <string>

namespace zeb {

// The Add/Remove Programs "UninstallString": uninstaller, definition file.
std::string UninstallStringCommand(const std::string& uninstaller,
                                   const std::string& definitionFile);

// The Add/Remove Programs "QuietUninstallString", for package managers:
// the same without questions or windows, " /AUTO /NS".
std::string QuietUninstallCommand(const std::string& uninstaller,
                                  const std::string& definitionFile);

// A late cancel: the new uninstaller without questions, " /AUTO".
std::string AutomaticUninstallCommand(const std::string& uninstaller,
                                      const std::string& definitionFile);

// The <RUNPROGRAMS> line that chains a patch's uninstaller into the patched
// program's uninstall definition file: the same " /AUTO" command.
std::string PatchChainingCommand(const std::string& patchUninstaller,
                                 const std::string& patchDefinitionFile);

// Removing an earlier version: its stored "UninstallString" + " /AUTO /NS",
// with " /NR" when its registry lines are to stay. The stored command is
// read back and rebuilt with the uninstaller quoted; a command that names
// no uninstaller is returned with the switches as it was.
std::string EarlierVersionRemovalCommand(const std::string& storedCommand, bool keepRegistry);

// The RunOnce command that registers in-use system files after a restart:
// uninstaller + " /PROCREG:" + program folder.
std::string RestartRegistrationCommand(const std::string& uninstaller,
                                       const std::string& programFolder);

struct UninstallCommandParts {
  std::string uninstaller;     // without quotes; empty when the text names no ".EXE"
  std::string definitionFile;  // without quotes; empty when the rest names no ".DAT"
  friend bool operator==(const UninstallCommandParts&, const UninstallCommandParts&) = default;
};

// Reads a stored "UninstallString" (quoted or not) back into its two paths.
// Unquoted, the uninstaller ends at the first ".EXE" and the definition
// file is the trimmed rest.
UninstallCommandParts SplitUninstallCommand(const std::string& command);

}  // namespace zeb
