#include "base/switches.h"

#include "base/text_rules.h"

namespace zeb {

Switches ReadSwitches(std::string_view arguments) {
  const auto has = [&](std::string_view name) {
    return text::ContainsIgnoringCase(arguments, name);
  };
  Switches switches;
  switches.silent = has("/SILENT");
  switches.verySilent = has("/VERYSILENT");
  switches.diagnostic = text::EqualsIgnoringCase(arguments, "/DIAG");
  switches.bypassChecks = has("/BYPASSCHECKS");
  switches.testXp64 = has("/TESTXP64");
  switches.byBootstrapper = has("/BS");
  switches.byUpdateModule = has("/IU");
  switches.byPatchStub = has("/PS");
  switches.noRestorePoint = has("/SRN");
  switches.restorePoint = has("/SRY");
  switches.keepLog = has("/NOREMOVELOGFILE");
  switches.noSuccessMessage = has("/NOINSTSUCCESSMSG");
  switches.noAutorun = has("/NOAUTORUN");
  switches.clearEntry = has("/CLEAR");
  switches.currentUser = has("/CURRENTUSER");
  switches.allUsers = has("/ALLUSERS");
  return switches;
}

}  // namespace zeb
