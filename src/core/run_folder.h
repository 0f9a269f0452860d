// The folder of the run's own programs. What the setup program writes in
// order to run or install it (the uninstaller's copy, the internet updater)
// goes into a folder made for the run in the temporary folder under a name
// nobody can predict, so no other process can have planted or swap a file
// there; for an administrator only administrators may change it. It goes
// when the run ends.
#pragma once

#include <string>

#include "core/run.h"

namespace zeb {

// The folder, made on first use; "" when it cannot be made (what would go
// into it then cannot be written).
const std::string& RunFolder(Run& run);

// Removes the folder and what it holds, when the run made one.
void RemoveRunFolder(Run& run);

}  // namespace zeb
