// The processor requirement (CPU:): the computer's speed is the sum of the
// "~MHz" values of its first processors, compared with the requirement as
// two version texts.
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/text_rules.h"
#include "core/registry_view.h"
#include "requirements/locale_number.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

constexpr const char* kProcessorKey = "Hardware\\Description\\System\\CentralProcessor\\";

// "0x" (any case) introduces a hexadecimal number.
std::uint64_t NumberOfText(const std::string& value) {
  std::string trimmed = text::TrimBlanks(value);
  if (trimmed.size() >= 2 && trimmed[0] == '0' && (trimmed[1] == 'x' || trimmed[1] == 'X')) {
    return std::strtoull(trimmed.c_str() + 2, nullptr, 16);
  }
  return std::strtoull(trimmed.c_str(), nullptr, 10);
}

std::optional<std::uint64_t> ProcessorMhz(Run& run, int n) {
  auto value = run.machine.registry().ReadValue(platform::RegistryRoot::LocalMachine,
                                                kProcessorKey + std::to_string(n), "~MHz",
                                                run.state.RegistryReadAccess);
  if (!value) return std::nullopt;
  switch (value->type) {
    case platform::RegistryValueType::DWord:
    case platform::RegistryValueType::QWord:
      return value->number;
    case platform::RegistryValueType::String:
    case platform::RegistryValueType::ExpandString:
      return NumberOfText(value->data);
    default:
      return std::nullopt;
  }
}

// The sum of processors 0 and 1, with 2 and 3 added while each follows a
// processor that was read; processor 0 alone when that gives nothing.
std::uint64_t ComputerSpeed(Run& run) {
  std::array<std::optional<std::uint64_t>, 4> mhz;
  UseInstallRegistryView(run);
  for (int n = 0; n < 4; ++n) mhz[n] = ProcessorMhz(run, n);
  UseInstallRegistryView(run);
  std::uint64_t speed = 0;
  if (mhz[0] && mhz[1]) speed = *mhz[0] + *mhz[1];
  if (mhz[1] && mhz[2]) speed += *mhz[2];
  if (mhz[2] && mhz[3]) speed += *mhz[3];
  if (speed == 0 && mhz[0]) speed = *mhz[0];
  return speed;
}

}  // namespace

std::int16_t CheckCpuSpeed(Run& run, const std::string& requirement) {
  RunState& state = run.state;
  std::string required = text::TrimBlanks(text::UpperCase(requirement));
  std::uint64_t speed = ComputerSpeed(run);
  if (speed == 0) return -1;
  state.CpuSpeedText = std::to_string(speed) + " Mhz";

  std::string wanted;  // the required megahertz as text
  if (std::size_t m = required.find('M'); m != std::string::npos) {
    wanted = text::TrimBlanks(required.substr(0, m));
    state.RequiredCpuText = wanted + " Mhz";
  }
  if (std::size_t g = required.find('G'); g != std::string::npos) {
    std::optional<double> gigahertz = NumberBeforeLetter(run, required, 'G');
    if (!gigahertz) return -1;
    wanted = NumberText(RoundHalfEven(*gigahertz * 1000, 6));  // 2.4 is 2400, not 2399.99...
    state.RequiredCpuText = text::TrimBlanks(required.substr(0, g)) + " Ghz";
  }
  if (wanted.empty()) return 0;
  std::int16_t comparison = CompareVersions(run, std::to_string(speed), wanted, true);
  return comparison == -1 || comparison == 1 ? 1 : 0;
}

}  // namespace zeb
