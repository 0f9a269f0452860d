// The refusal to install a program twice: an Add/Remove Programs entry of
// the same name and version ends the run, unless "/CLEAR" removes it first.
#pragma once

#include "core/run.h"

namespace zeb {

// Looks in the 32-bit registry view and, on 64-bit Windows, in the 64-bit
// one; ends the run with the already-installed notice (very silent: the
// error-return file) when the entry exists.
void CheckAlreadyInstalled(Run& run);

}  // namespace zeb
