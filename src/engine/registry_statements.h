// The registry phase of an installation: the <REGISTRY> statements (and the
// file associations turned into statements) carried out in a fixed order of
// kinds, each kind in table order. Every change appends its inverse
// statement to UninstallRegistryList, so the uninstaller can undo it. A
// statement that fails or is skipped is logged " - Failed" and the phase goes
// on; nothing here stops the installation.
#pragma once

#include "core/run.h"

namespace zeb {

// The whole phase: chooses the statement view, logs its bracket and the
// view, runs the four kinds below each between its BEGIN and END lines, and
// returns to the installation's view.
void ProcessRegistryStatements(Run& run);

void ProcessDeleteValues(Run& run);
void ProcessDeleteKeys(Run& run);
void ProcessCreateKeys(Run& run);
void ProcessSetKeyValues(Run& run);

}  // namespace zeb
