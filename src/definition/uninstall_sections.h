// The author's uninstall lists: <UNINSTALLFILES>, <UNINSTALLREGISTRY> and
// <UNINSTALLRUNPROGRAMS>.
#pragma once

#include "core/run.h"

namespace zeb {

// Fills UninstallFilesList, UninstallRegistryList and UninstallProgramsList
// (full settings pass). "<RECURSIVE" in <UNINSTALLFILES> raises parser
// error 250.
void ParseUninstallSections(Run& run);

}  // namespace zeb
