// Whether the user belongs to the built-in Administrators group.
#include "requirements/system_checks.h"

namespace zeb {

bool IsUserAdministrator(Run& run) {
  auto administrator = run.machine.system().IsAdministrator();
  return administrator && *administrator;
}

}  // namespace zeb
