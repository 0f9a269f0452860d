// Upgrade processing around the file copy: the earlier version's files kept
// aside and its removal before the copy, their return and the external
// upgrade program after it. Only the frame of both phases is here so far;
// the work inside each phase joins its marked place when upgrades are built.
#include "engine/installation_driver.h"
#include "log/installation_log.h"

namespace zeb {

bool PreinstallUpgradeProcessing(Run& run) {
  WriteTimedLogLine(run, " - BEGIN Preinstall Upgrade Processing");
  // Seam: read the earlier uninstall information, keep the upgrade files
  // aside (advancing the progress bar), remove the earlier version and carry
  // its created folders over.
  WriteTimedLogLine(run, " - END Preinstall Upgrade Processing");
  WriteLogLine(run, "");
  return false;
}

void PostcopyUpgradeProcessing(Run& run) {
  WriteTimedLogLine(run, " - BEGIN Postcopy Upgrade Processing");
  // Seam: bring the upgrade files back and put the external upgrade program
  // first in the run-program list.
  WriteTimedLogLine(run, " - END Postcopy Upgrade Processing");
  WriteLogLine(run, "");
}

}  // namespace zeb
