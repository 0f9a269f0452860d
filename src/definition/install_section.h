// The copy list of <INSTALL>: each line read into an entry of the run's copy
// list, with its target folder and its error and overwrite modes.
#pragma once

#include <string>
#include <string_view>

#include "core/run.h"

namespace zeb {

// Fills the copy list from the <INSTALL> lines (full settings pass).
void ParseInstallSection(Run& run);

// The target of a copy instruction: the destination, completed with the
// source's name when the destination is a bare folder keyword or a folder
// for a pattern.
std::string InstallTarget(std::string_view sourceName, std::string destination);

// Appends an entry with error mode 0 and overwrite mode 0.
void AddInstallEntry(Run& run, const std::string& source, const std::string& target);

}  // namespace zeb
