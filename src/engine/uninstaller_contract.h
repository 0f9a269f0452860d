// Every command line the setup program builds for the uninstaller, in one
// place, and the reading of a stored one.
#pragma once

#include <string>

namespace zeb {

// The Add/Remove Programs "UninstallString".
std::string UninstallStringCommand(const std::string& uninstaller,
                                   const std::string& definitionFile);

// A late cancel runs the new uninstaller without questions.
std::string AutomaticUninstallCommand(const std::string& uninstaller,
                                      const std::string& definitionFile);

// Removing an earlier version: its stored command + " /AUTO /NS", with
// " /NR" when its registry lines are to stay.
std::string EarlierVersionRemovalCommand(const std::string& storedCommand, bool keepRegistry);

// The RunOnce command that registers in-use system files after a restart.
std::string RestartRegistrationCommand(const std::string& uninstaller,
                                       const std::string& programFolder);

struct UninstallCommandParts {
  std::string uninstaller;     // empty when the text names no ".EXE"
  std::string definitionFile;  // empty when the rest names no ".DAT"
};

// Reads a stored command (quoted or not) back into its two paths.
UninstallCommandParts SplitUninstallCommand(const std::string& command);

}  // namespace zeb
