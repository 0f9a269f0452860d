// A byte count scaled to bytes, kilobytes, megabytes or gigabytes, as the
// memory and disk texts show it ("987M", "1.5G", "0B").
//
// The scaled value is a fixed-point number with four decimals; its text in
// the user's locale keeps at most two of them, cut rather than rounded.
#include <cstdint>
#include <string>

#include "requirements/system_checks.h"

namespace zeb {
namespace {

constexpr std::uint64_t kKilo = 1024;

// bytes / unit with four decimals, rounded half to even: the whole part and
// the ten-thousandths.
struct FixedPoint {
  std::uint64_t whole = 0;
  std::uint32_t tenThousandths = 0;
};

FixedPoint Divide(std::uint64_t bytes, std::uint64_t unit) {
  FixedPoint value{bytes / unit, 0};
  std::uint64_t scaled = (bytes % unit) * 10000;  // below 2^30 * 10^4: no overflow
  std::uint64_t quotient = scaled / unit;
  std::uint64_t remainder = scaled % unit;
  if (remainder * 2 > unit || (remainder * 2 == unit && quotient % 2 == 1)) ++quotient;
  if (quotient == 10000) {
    ++value.whole;
    quotient = 0;
  }
  value.tenThousandths = static_cast<std::uint32_t>(quotient);
  return value;
}

// The number's text with its decimals (trailing zeros dropped), then cut
// after the second decimal.
std::string CutText(const FixedPoint& value, const std::string& separator) {
  std::string whole = std::to_string(value.whole);
  if (value.tenThousandths == 0) return whole;
  std::string decimals = std::to_string(10000 + value.tenThousandths).substr(1);
  while (decimals.ends_with('0')) decimals.pop_back();
  return whole + separator + decimals.substr(0, 2);
}

}  // namespace

ByteSize FormatByteSize(Run& run, std::uint64_t bytes) {
  std::uint64_t unit = 1;
  char letter = 'B';
  if (bytes >= kKilo * kKilo * kKilo) {
    unit = kKilo * kKilo * kKilo;
    letter = 'G';
  } else if (bytes >= kKilo * kKilo) {
    unit = kKilo * kKilo;
    letter = 'M';
  } else if (bytes >= kKilo) {
    unit = kKilo;
    letter = 'K';
  }
  return {CutText(Divide(bytes, unit), DecimalSeparator(run)), letter};
}

std::string DecimalSeparator(Run& run) { return run.machine.locale().DecimalSeparator(); }

}  // namespace zeb
