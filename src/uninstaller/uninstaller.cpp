#include "uninstaller/uninstaller.h"

namespace zeb::uninstaller {

std::uint32_t RunUninstaller(platform::Machine&, toolkit::Backend&, const std::string&,
                             const std::string&, SelfRemoval&) {
  // Nothing is undone yet.
  return kExitFailure;
}

}  // namespace zeb::uninstaller
