#include "upgrade/previous_version.h"

namespace zeb {

void FindPreviousVersion(Run& run) {
  // The search of the Add/Remove Programs entries joins with upgrade
  // processing; until then no earlier installation is ever found.
  run.state.FoundVersionName.clear();
  run.state.FoundProgramFolder.clear();
}

}  // namespace zeb
