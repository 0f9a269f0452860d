// Checks a package's definition file the way the setup program reads it,
// without installing: every line it would stop at, every line it would pass
// over, source files that are not in the package, links it would refuse,
// settings that work against each other.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/sim/profile.h"

namespace zeb::sim {

class Computer;

struct PackageCheck {
  Profile profile = MakeProfile(WindowsVersion::WindowsXP);
  std::filesystem::path packageFolder;
  // The arguments Setup.exe will be started with.
  std::string arguments;
};

struct CheckFinding {
  int line = 0;  // 0: the file as a whole
  bool error = false;
  std::string message;

  bool operator==(const CheckFinding&) const = default;
};

// The findings in line order. An error is something the setup program stops
// at or gets wrong; a warning is something it passes over.
// `prepare`, when given, changes the computer (the package's files) first.
std::vector<CheckFinding> CheckPackage(const PackageCheck& request,
                                       const std::function<void(Computer&)>& prepare = {});

// "FILE:LINE: error: MESSAGE" (without ":LINE" for the file as a whole).
std::string FormatFinding(const std::string& fileName, const CheckFinding& finding);

}  // namespace zeb::sim
