// The uninstaller: undoes one installation from its uninstall definition
// file, or registers the restart-time registration list of a program folder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace zeb {
namespace toolkit {
class Backend;
}

namespace uninstaller {

inline constexpr std::uint32_t kExitSuccess = 0;
inline constexpr std::uint32_t kExitFailure = 2;

// Runs the uninstaller with the argument text it was started with (without
// its own program name) on the given computer and returns its exit code.
std::uint32_t RunUninstaller(platform::Machine& machine, toolkit::Backend& forms,
                             const std::string& arguments);

}  // namespace uninstaller
}  // namespace zeb
