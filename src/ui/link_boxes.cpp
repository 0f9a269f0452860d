#include "ui/link_boxes.h"

#include "base/text_rules.h"

namespace zeb {

LinkChoices ChosenLinksOf(const RunState& state, const LinkBoxes& boxes) {
  const std::string scope = text::UpperCase(state.LinkScope);
  const toolkit::CheckBox& offered = scope == "USER" ? boxes.currentUser : boxes.allUsers;
  return LinkChoices{boxes.programs.value() == toolkit::kChecked,
                     boxes.startMenu.value() == toolkit::kChecked,
                     boxes.desktop.value() == toolkit::kChecked,
                     scope.empty() || offered.value() == toolkit::kChecked};
}

}  // namespace zeb
