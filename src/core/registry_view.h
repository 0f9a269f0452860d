// The registry view and access masks the registry operations use, and the
// registry root of the installation scope.
#pragma once

#include "core/run.h"

namespace zeb {

void UseDefaultRegistryView(Run& run);
// The 64-bit view, or the default (32-bit) one.
void UseRegistryView(Run& run, bool view64);
// The 64-bit view for a 64-bit installation on 64-bit Windows.
void UseInstallRegistryView(Run& run);
// The 64-bit view when the registry statements are processed as 64-bit too.
void UseRegistryStatementView(Run& run);
// HKEY_LOCAL_MACHINE for the all-users scope, HKEY_CURRENT_USER for the
// current user; any other scope leaves the root as it is.
void UpdateScopeRoot(Run& run);

}  // namespace zeb
