// Placeholder until the roll-back lands.
#include "engine/rollback.h"

namespace zeb {

void RollBack(Run&) {}

}  // namespace zeb
