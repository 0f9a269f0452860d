// Placeholder until starting programs lands.
#include "engine/run_and_wait.h"

namespace zeb {

bool RunAndWait(Run&, const std::string&) { return false; }
ResolvedCommand ResolveProgramCommand(Run&, std::string&, const std::string&) { return {}; }
void RestoreSetupFolder(Run&, const std::string&) {}

}  // namespace zeb
