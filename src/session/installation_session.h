// The installation session: the install action from the moment the user
// (or a silent run) says "install" to the end of the run, the same for every
// interface. It talks to its interface only through the front end.
#pragma once

#include "core/run.h"
#include "session/front_end.h"

namespace zeb {

// The install action: the already-installed check, the disclaimer, the
// destination folder's rules, disk space, the upgrade-folder refusal, then
// the installation with the "installing" window, and the end of the run.
// Returns only when the user is to choose again (a refusal that leaves the
// interface open, or files of the package already in the folder).
void InstallNow(Run& run, FrontEnd& frontEnd);

}  // namespace zeb
