// The uninstaller's internal cleaning switch. The uninstaller cannot delete
// its own program file, nor the program folder that holds it, while it runs;
// so at its end it starts a copy of itself from the temporary folder with
//
//   "<copy>" /ZEBCLEAN:<process id> "<program file>" "<folder>" ...
//
// and that copy (the cleaner) waits for the process to end, deletes the
// program file and then each listed folder that is empty by then. Every path
// is quoted (a Windows path cannot hold a quote). The switch is ours alone:
// no setup program or author ever gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zeb::uninstall {

inline constexpr const char* kCleanSwitch = "/ZEBCLEAN:";

struct CleanUpOrder {
  std::uint32_t processId = 0;           // the uninstaller to wait for
  std::string programPath;               // its program file
  std::vector<std::string> folders;      // to remove when empty
};

// The argument text of the cleaner (without its own program name).
std::string CleanUpArguments(const CleanUpOrder& order);

// Reads an argument text that starts with the switch; nothing when it does
// not, or when the process id or the program file is missing or malformed.
std::optional<CleanUpOrder> ReadCleanUpArguments(const std::string& arguments);

}  // namespace zeb::uninstall
