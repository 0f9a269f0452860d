// Placeholder until the contract module lands.
#include "engine/uninstaller_contract.h"

namespace zeb {

std::string UninstallStringCommand(const std::string& uninstaller,
                                   const std::string& definitionFile) {
  return uninstaller + " " + definitionFile;
}
std::string AutomaticUninstallCommand(const std::string& uninstaller,
                                      const std::string& definitionFile) {
  return UninstallStringCommand(uninstaller, definitionFile) + " /AUTO";
}
std::string EarlierVersionRemovalCommand(const std::string& storedCommand, bool keepRegistry) {
  return storedCommand + (keepRegistry ? " /AUTO /NS /NR" : " /AUTO /NS");
}
std::string RestartRegistrationCommand(const std::string& uninstaller,
                                       const std::string& programFolder) {
  return uninstaller + " /PROCREG:" + programFolder;
}
UninstallCommandParts SplitUninstallCommand(const std::string&) { return {}; }

}  // namespace zeb
