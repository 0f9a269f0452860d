// Undoing the installation's registry changes from the statements of the
// uninstall definition file's <REGISTRY> section.
#pragma once

#include <string>
#include <vector>

#include "core/run.h"

namespace zeb {

// Carries out the statements in reverse order of the file: the installation
// recorded each change's inverse as it made it, so the last change is
// undone first (values before the keys that hold them, deeper keys before
// their parents, deleted keys re-created before their values are put back).
// A key or value already gone is no error. A key that still holds sub-keys
// the installation did not create stays. `mode64` is the file's 64BITMODE:
// (1: statements in the 64-bit view; 2: only the Add/Remove Programs entry
// there). False when a change could not be undone.
bool UndoRegistryStatements(Run& run, const std::vector<std::string>& statements, int mode64);

// The installation's 64BITMODE: 0 for the 32-bit view, 1 for statements in
// the 64-bit view, 2 for only the Add/Remove Programs entry there.
int RegistryMode64(const RunState& state);

}  // namespace zeb
