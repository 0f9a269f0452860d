// The uninstaller on the simulated computer: every copy of the uninstaller
// program the setup program writes runs the real uninstaller logic against
// the same computer.
#pragma once

#include <string>

namespace zeb::sim {
class Computer;
}

namespace zeb::uninstaller {

// The bytes of the simulated uninstaller program (the setup program's raw-data
// resource 5 on the simulated computer).
inline constexpr const char* kSimUninstallerBytes = "MZ ZEB uninstaller (simulated)";

// Makes the computer's setup program carry the simulated uninstaller as its
// resource 5, and makes every file with those bytes run RunUninstaller.
void InstallSimUninstaller(sim::Computer& computer);

// Makes the program file at `programPath` run RunUninstaller, whatever its
// bytes (it is created when missing).
void RegisterSimUninstaller(sim::Computer& computer, const std::string& programPath);

}  // namespace zeb::uninstaller
