// The links' scope and boxes as the preparation and the install action
// settle them before the installation.
#pragma once

#include <optional>

#include "core/run.h"
#include "session/front_end.h"

namespace zeb {

// For an all-users installation: "/CURRENTUSER" moves all users' links to
// the current user, "/ALLUSERS" the other way, and with
// SHOWLINKCHANGEOPTION: the scope to offer is evaluated (or the run ends).
void ChooseLinkScope(Run& run);

// The link boxes as the interface reports them (their value settings when
// it shows none); with SHOWLINKCHANGEOPTION: a cleared scope box moves the
// links to the other scope.
void TakeLinkChoices(Run& run, const std::optional<LinkChoices>& choices);

}  // namespace zeb
