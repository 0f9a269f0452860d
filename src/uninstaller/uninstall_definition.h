// The uninstall definition file as the uninstaller reads it back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/run.h"

namespace zeb::uninstaller {

struct UninstallDefinition {
  std::string programName;            // NAME:
  std::string version;                // VERSION:
  bool removeProgramFolder = false;   // REMPROGFOLDER:1
  int mode64 = 0;                     // 64BITMODE: 0, 1 (registry 64-bit too) or 2
  std::int16_t languageBase = 100;    // LANGUAGE: 100 ... 1200
  int overwriteFolderNumber = 0;      // OVFOLDERNUM:, 0 when none
  int systemBackupFolderNumber = 0;   // SFBFOLDERNUM:, 0 when none
  bool autoKeepExtraFiles = false;    // AUTOKEEPEXTRAFILES:1
  bool shellRefresh = false;          // UNINSTALLSHELLREFRESH:1
  std::string openUrl;                // OPENURLUNINSTALL:
  std::vector<std::string> files;           // <UNINSTALLFILES> before the created folders
  std::vector<std::string> createdFolders;  // after "--SETUPCREATEDFOLDERSFLAG--", deepest first
  std::vector<std::string> registry;        // <REGISTRY> statements, in order
  std::vector<std::string> runPrograms;     // <RUNPROGRAMS> commands
  std::vector<std::string> programMenuFolders;  // <REMOVEPROGRAMFOLDERS>, deepest first
};

// Reads the file (ANSI); nothing when it cannot be read or is not an
// uninstall definition file (no <PROGRAMINFO> section).
std::optional<UninstallDefinition> ReadUninstallDefinition(Run& run, const std::string& path);

// A language base the texts know (100, 200 ... 1200); English otherwise.
std::int16_t KnownLanguageBase(long base);

}  // namespace zeb::uninstaller
