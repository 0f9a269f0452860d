// The installation session: the install action from the moment the user
// (or a silent run) says "install" to the end of the run, the same for every
// interface. It talks to its interface only through the front end.
#pragma once

#include <string>

#include "core/run.h"
#include "session/front_end.h"

namespace zeb {

// The install action: the already-installed check, the disclaimer, the
// destination folder's rules, disk space, the upgrade-folder refusal, then
// the installation with the "installing" window, and the end of the run.
// Returns only when the user is to choose again (a refusal that leaves the
// interface open, or files of the package already in the folder).
void InstallNow(Run& run, FrontEnd& frontEnd);

// The disclaimer (an information file, or the inline text) agreed to before
// installing; its Cancel ends the run. A named information file that is not
// there ends the run too. Silent runs show none.
void AgreeToDisclaimer(Run& run, FrontEnd& frontEnd);

// The busy cursor and the "installing" window (none in a very silent run)
// around the installation driver, which ends the run itself when the
// installation fails; then the window's minimum display time (none without
// the animation when `waitOnlyWithAnimation`) and its closing. False when
// the driver gave up before changing anything.
bool RunWithInstallingWindow(Run& run, FrontEnd& frontEnd, bool waitOnlyWithAnimation = false);

// The information file to agree to, for the run's language, else the
// DEFAULT one; empty when there is none. Relative to the setup folder.
std::string InformationFileName(const Run& run);

// The message of an information file that is not there.
inline constexpr const char* kMissingInformationFile =
    "The license/disclaimer file specified for this language cannot be found. You cannot install "
    "this program.";

}  // namespace zeb
