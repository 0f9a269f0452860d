// Placeholder until the checks land: nothing can be measured.
#include "requirements/system_checks.h"

namespace zeb {

ByteSize FormatByteSize(Run&, std::uint64_t bytes) { return {std::to_string(bytes), 'B'}; }
std::string DecimalSeparator(Run& run) { return run.machine.locale().DecimalSeparator(); }
std::int16_t CheckMemory(Run&, const std::string&, int) { return -1; }
std::int16_t CheckDiskSpace(Run&, char, const std::string&) { return -1; }
std::int16_t CheckCpuSpeed(Run&, const std::string&) { return -1; }
int GetColorDepth(Run&) { return -1; }
ScreenSize CurrentResolution(Run&) { return {}; }
bool IsUserAdministrator(Run&) { return false; }
std::string GetRuntimeLibraryVersion(Run&) { return "-1"; }
bool ConfirmDiskSpace(Run&, const std::string&) { return false; }
std::int16_t CompareVersions(Run&, const std::string&, const std::string&, bool) { return -1; }

}  // namespace zeb
