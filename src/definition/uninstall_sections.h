// The author's uninstall lists: <UNINSTALLFILES>, <UNINSTALLREGISTRY> and
// <UNINSTALLRUNPROGRAMS>.
#pragma once

#include "core/definition_file.h"
#include "core/settings.h"

namespace zeb {

// The three lists (full settings pass). "<RECURSIVE" in <UNINSTALLFILES>
// raises parser error 250.
UninstallListSettings ParseUninstallSections(const DefinitionFile& definition);

}  // namespace zeb
