// Runs the setup program on a simulated computer with a package copied into
// its setup folder: what zebsim does, and what scenario tests do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/profile.h"

namespace zeb::sim {

class Computer;

// A package run to its end before the main one, on the same computer: an
// earlier version to upgrade, for instance. It is copied to
// C:\<the name of its folder> and its Setup.exe started with the arguments.
struct EarlierRun {
  std::filesystem::path packageFolder;
  std::string arguments;
};

struct PackageRun {
  Profile profile = MakeProfile(WindowsVersion::WindowsXP);
  // A folder of the host whose files become the setup folder's.
  std::filesystem::path packageFolder;
  // The argument text Setup.exe is started with.
  std::string arguments;
  // Rules of the scripted user ("Notice1: press cmdOK").
  std::vector<std::string> answers;
  // Run first, in order.
  std::vector<EarlierRun> earlier;
  // After the run, the installed program is removed the way a package
  // manager does it: with its Add/Remove Programs entry's
  // QuietUninstallString.
  bool uninstallAfter = false;
  // When set, the computer before the first run and after the last is
  // written there (see WriteComputerDump).
  std::filesystem::path dumpFolder;
};

struct PackageRunResult {
  std::uint32_t exitCode = 0;
  std::string transcript;  // every window shown
  std::string failure;     // what went wrong when the run did not end properly
  bool installed = false;  // the run ended with an installation done
  std::string changes;     // what the run changed on the computer
  std::string log;         // the installation log the run left, if any
  std::vector<std::uint32_t> earlierExitCodes;
  // The uninstaller's exit code; nothing when there was nothing to remove.
  std::optional<std::uint32_t> uninstallExitCode;
};

// The first bytes of the simulated setup program, when the package has no
// Setup.exe, and the internet updater it carries.
inline constexpr const char* kSimSetupBytes = "MZ ZEB setup program (simulated)";
inline constexpr const char* kSimUpdaterBytes = "MZ ZEB internet updater (simulated)";

// The setup folder of the simulated computer: the folder of Setup.exe.
std::string SetupFolderOf(const Profile& profile);

// Copies the package's files into the computer's setup folder, or into the
// folder given.
void CopyPackage(Computer& computer, const std::filesystem::path& packageFolder);
void CopyPackage(Computer& computer, const std::filesystem::path& packageFolder,
                 const std::string& windowsFolder);

// Builds the computer, copies the package and runs Setup.exe to its end
// (the package's own Setup.exe file, when it has one, stays in place).
// `prepare`, when given, changes the computer before the run starts.
PackageRunResult RunPackage(const PackageRun& request,
                            const std::function<void(Computer&)>& prepare = {});

}  // namespace zeb::sim
