// The measurements and comparisons behind the system requirements: memory,
// disk space, processor speed, display, administrator rights, the run-time
// library, and the dotted-version comparison other subsystems share.
// Checks answer 1 (met), 0 (not met) or -1 (cannot be measured); only 0
// ever refuses a computer.
#pragma once

#include <cstdint>
#include <string>

#include "core/run.h"

namespace zeb {

// The file name of the C run-time library the setup program depends on.
inline constexpr const char* kRuntimeLibraryName = "msvcrt.dll";

// A byte count scaled to B, K, M or G with at most two decimals (cut, not
// rounded) in the user's locale.
struct ByteSize {
  std::string value;  // "1,5" or "512" or "0"
  char unit = 'B';
  std::string Text() const { return value + unit; }
};
ByteSize FormatByteSize(Run& run, std::uint64_t bytes);

// The character the user's locale puts between whole and decimal digits.
std::string DecimalSeparator(Run& run);

// which: 0 compares with the total, 1 with the available memory. Fills
// MemoryTotalText and MemoryFreeText.
std::int16_t CheckMemory(Run& run, const std::string& requirement, int which);

// Fills DiskTotalText and DiskFreeText for the drive.
std::int16_t CheckDiskSpace(Run& run, char driveLetter, const std::string& requirement);

// Fills CpuSpeedText and RequiredCpuText.
std::int16_t CheckCpuSpeed(Run& run, const std::string& requirement);

// Bits per pixel of the desktop, or -1.
int GetColorDepth(Run& run);

struct ScreenSize {
  int width = 0;
  int height = 0;
};
ScreenSize CurrentResolution(Run& run);

bool IsUserAdministrator(Run& run);

// The run-time library's file version ("7.0.2600.0"), or "-1".
std::string GetRuntimeLibraryVersion(Run& run);

// When the user confirms the destination: true when its drive has too
// little space (the caller stays on the folder page). Tells the user so,
// and ends a silent run.
bool ConfirmDiskSpace(Run& run, const std::string& destination);

// -1 when equal, 1 when a is greater, 0 when a is smaller. Unless quiet, the
// two numbers compared are written to the log.
std::int16_t CompareVersions(Run& run, const std::string& a, const std::string& b, bool quiet);

}  // namespace zeb
