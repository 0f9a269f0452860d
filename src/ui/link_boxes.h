// The link boxes every interface shows (Programs, Start menu, desktop, and
// the offered scope), read the same way by each.
#pragma once

#include "core/run_state.h"
#include "forms/controls.h"
#include "session/front_end.h"

namespace zeb {

struct LinkBoxes {
  const toolkit::CheckBox& programs;
  const toolkit::CheckBox& startMenu;
  const toolkit::CheckBox& desktop;
  const toolkit::CheckBox& allUsers;
  const toolkit::CheckBox& currentUser;
};

// The boxes as the user left them; the scope counts as kept when none was
// offered (LinkScope empty).
LinkChoices ChosenLinksOf(const RunState& state, const LinkBoxes& boxes);

}  // namespace zeb
