// The <UPGRADEFILES> section: files of the earlier installation that an
// upgrade carries over into the new one.
#pragma once

#include <optional>
#include <string>

#include "core/definition_file.h"
#include "core/settings.h"

namespace zeb {

// Reads one line:  earlier path [<RECURSIVE>] <TO> new path
// Nothing for a line without "<TO>". A path with one leading "\" loses it
// (a path below the program folder); a network path ("\\server\...")
// keeps both. A pattern ("*.") towards the System folder (`systemFolder`,
// <SYSTEMFOLDER32BIT>, <SYSTEMFOLDER64BIT>) is the definition error
// MultiFileToSystemFolder.
std::optional<UpgradeEntry> ParseUpgradeFileLine(const std::string& line,
                                                 const std::string& systemFolder);

// Every entry in file order (full settings pass).
UpgradeFileSettings ParseUpgradeFilesSection(const DefinitionFile& definition,
                                             const std::string& systemFolder);

}  // namespace zeb
