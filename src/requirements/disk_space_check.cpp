// The disk-space requirement (HD:): the size and free space of a drive as
// texts with two decimals, and the requirement compared strictly with the
// free space.
#include <string>

#include "requirements/size_requirement.h"
#include "requirements/system_checks.h"

namespace zeb {

std::int16_t CheckDiskSpace(Run& run, char driveLetter, const std::string& requirement) {
  RunState& state = run.state;
  auto space = run.machine.files().GetDiskFreeSpace(std::string(1, driveLetter) + ":");
  if (!space) {
    state.DiskTotalText.clear();
    state.DiskFreeText.clear();
    return -1;
  }
  state.DiskTotalText = FormatByteSize(run, space->totalBytes).Text();
  state.DiskFreeText = FormatByteSize(run, space->totalFreeBytes).Text();

  const std::string& measured = state.DiskFreeText;
  if (measured.starts_with('-')) return -1;
  // Less than a megabyte free (nothing at all included) is too little.
  if (measured.find_first_of("KB") != std::string::npos) return 0;
  return CompareSizeRequirement(run, requirement, measured, SizeComparison::Below);
}

}  // namespace zeb
