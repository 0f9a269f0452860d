// The comparison of a memory or disk requirement ("512M", "1.5G") with a
// measured size text of the same form, shared by the memory and disk checks.
#pragma once

#include <cstdint>
#include <string>

#include "core/run.h"

namespace zeb {

enum class SizeComparison {
  AtMost,  // met when the requirement is at most the measured size (memory)
  Below,   // met only when the requirement is below it (disk space)
};

// 1 met, 0 not met, -1 when a number cannot be read. The caller has ruled
// out measured texts in bytes or kilobytes. A requirement in bytes or
// kilobytes is always met; megabytes against gigabytes pass below 1000 and
// otherwise compare as gigabytes (one decimal); gigabytes against megabytes
// fail; a requirement without a unit letter fails.
std::int16_t CompareSizeRequirement(Run& run, const std::string& requirement,
                                    const std::string& measured, SizeComparison comparison);

}  // namespace zeb
