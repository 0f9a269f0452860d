#include "base/switches.h"

#include "base/text_rules.h"

namespace zeb {
namespace {

// The value after the switch's text: quoted, or up to the next " /".
std::string SwitchValue(std::string_view arguments, std::string_view name) {
  const std::size_t at = text::FindIgnoringCase(arguments, name);
  if (at == std::string_view::npos) return {};
  std::string_view rest = arguments.substr(at + name.size());
  // The value quoted, or the whole switch quoted as callers that quote
  // every argument with a blank write it ("/DIR=C:\My Apps").
  if (rest.starts_with('"') || (at > 0 && arguments[at - 1] == '"')) {
    if (rest.starts_with('"')) rest.remove_prefix(1);
    return std::string(rest.substr(0, rest.find('"')));
  }
  const std::size_t next = rest.find(" /");
  return text::TrimBlanks(rest.substr(0, next));
}

}  // namespace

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
  switches.unattended = has("/UNATTENDED");
  switches.exitCodes = switches.unattended || has("/EXITCODES");
  switches.installFolder = SwitchValue(arguments, "/DIR=");
  switches.logPath = SwitchValue(arguments, "/LOG=");
  return switches;
}

}  // namespace zeb
