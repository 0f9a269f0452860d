// The memory requirement (RAM:): the computer's total and available
// physical memory as texts, the total smoothed to the size that was
// installed, and the requirement compared with one of them.
//
// Smoothing, on the total in hundredths of its unit, first window wins:
//   M   30-34, 62-66, 94-98, 126-130, 254-258, 510-514, 766-770
//         -> 32, 64, 96, 128, 256, 512, 768;   1022-1023 -> 1G
//   G   1.49-1.51, 1.99-2.01, 2.49-2.51, 2.99-3.01, 3.49-3.51, 3.99-4
//         -> 1.5, 2, 2.5, 3, 3.5, 4
//   G above 4:   x+0.49 to x+0.51 -> x+0.5, x+0.99 to x+1.01 -> x+1 (x = 4..15);
//                k-0.01 to k+0.01 -> k (k = 17..32)
//   G above 32:  k-0.01 to k+0.01 -> k (even k 34..100, then 112..256 in 16s)
// Totals in K or B are never smoothed.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/system_info.h"
#include "requirements/locale_number.h"
#include "requirements/size_requirement.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

// A size in hundredths of its unit.
struct Size {
  std::int64_t hundredths = 0;
  char unit = 'B';
};

struct Window {
  std::int64_t low, high;  // hundredths, both included
  Size becomes;
};

std::optional<Size> SmoothedTotal(const Size& total) {
  std::int64_t h = total.hundredths;
  auto inside = [h](std::int64_t low, std::int64_t high) { return h >= low && h <= high; };
  if (total.unit == 'M') {
    const Window windows[] = {
        {3000, 3400, {3200, 'M'}},     {6200, 6600, {6400, 'M'}},
        {9400, 9800, {9600, 'M'}},     {12600, 13000, {12800, 'M'}},
        {25400, 25800, {25600, 'M'}},  {51000, 51400, {51200, 'M'}},
        {76600, 77000, {76800, 'M'}},  {102200, 102300, {100, 'G'}},
    };
    for (const Window& w : windows) {
      if (inside(w.low, w.high)) return w.becomes;
    }
    return std::nullopt;
  }
  if (total.unit != 'G') return std::nullopt;
  const Window windows[] = {
      {149, 151, {150, 'G'}}, {199, 201, {200, 'G'}}, {249, 251, {250, 'G'}},
      {299, 301, {300, 'G'}}, {349, 351, {350, 'G'}}, {399, 400, {400, 'G'}},
  };
  for (const Window& w : windows) {
    if (inside(w.low, w.high)) return w.becomes;
  }
  if (h <= 400) return std::nullopt;
  for (std::int64_t x = 400; x <= 1500; x += 100) {
    if (inside(x + 49, x + 51)) return Size{x + 50, 'G'};
    if (inside(x + 99, x + 101)) return Size{x + 100, 'G'};
  }
  for (std::int64_t k = 1700; k <= 3200; k += 100) {
    if (inside(k - 1, k + 1)) return Size{k, 'G'};
  }
  if (h <= 3200) return std::nullopt;
  for (std::int64_t k = 3400; k <= 10000; k += 200) {
    if (inside(k - 1, k + 1)) return Size{k, 'G'};
  }
  for (std::int64_t k = 11200; k <= 25600; k += 1600) {
    if (inside(k - 1, k + 1)) return Size{k, 'G'};
  }
  return std::nullopt;
}

std::string SizeText(const Size& size, const std::string& separator) {
  return NumberText(static_cast<double>(size.hundredths) / 100, separator) + size.unit;
}

// The scaled text; in B, K and M the decimals are cut off.
std::string MemoryText(Run& run, std::uint64_t bytes) {
  ByteSize size = FormatByteSize(run, bytes);
  if (size.unit != 'G') {
    std::size_t separator = size.value.find(DecimalSeparator(run));
    if (separator != std::string::npos) size.value.erase(separator);
  }
  return size.Text();
}

std::string SmoothedTotalText(Run& run, std::uint64_t bytes) {
  std::string total = MemoryText(run, bytes);
  char unit = total.back();
  std::optional<double> number = NumberBeforeLetter(run, total, unit);
  if (!number) return total;
  Size size{static_cast<std::int64_t>(RoundHalfEven(*number * 100, 0)), unit};
  std::optional<Size> smoothed = SmoothedTotal(size);
  return smoothed ? SizeText(*smoothed, DecimalSeparator(run)) : total;
}

std::optional<platform::MemoryStatus> MeasureMemory(Run& run) {
  platform::SystemInfo& system = run.machine.system();
  if (run.state.facts.OsMajor < 5) return system.GetMemoryStatus();
  auto status = system.GetMemoryStatusEx();
  if (!status) return std::nullopt;
  return *status;
}

}  // namespace

std::int16_t CheckMemory(Run& run, const std::string& requirement, int which) {
  RunState& state = run.state;
  std::optional<platform::MemoryStatus> status = MeasureMemory(run);
  if (!status) {
    state.MemoryTotalText.clear();
    state.MemoryFreeText.clear();
    return -1;
  }
  state.MemoryTotalText = SmoothedTotalText(run, status->totalPhysical);
  state.MemoryFreeText = MemoryText(run, status->availablePhysical);

  const std::string& measured = which == 0 ? state.MemoryTotalText : state.MemoryFreeText;
  if (measured == "0B" || measured.starts_with('-') ||
      measured.find_first_of("KB") != std::string::npos) {
    return -1;
  }
  return CompareSizeRequirement(run, requirement, measured, SizeComparison::AtMost);
}

}  // namespace zeb
