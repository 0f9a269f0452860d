#include "uninstaller/uninstaller.h"

namespace zeb::uninstaller {

std::uint32_t RunUninstaller(platform::Machine&, toolkit::Backend&, const std::string&) {
  // Nothing is undone yet.
  return kExitFailure;
}

}  // namespace zeb::uninstaller
