#include "requirements/size_requirement.h"

#include <optional>

#include "base/text_rules.h"
#include "requirements/locale_number.h"

namespace zeb {
namespace {

bool Has(const std::string& textValue, char letter) {
  return textValue.find(letter) != std::string::npos;
}

std::int16_t Compare(std::optional<double> required, std::optional<double> measured,
                     SizeComparison comparison) {
  if (!required || !measured) return -1;
  bool met = comparison == SizeComparison::AtMost ? *required <= *measured : *required < *measured;
  return met ? 1 : 0;
}

}  // namespace

std::int16_t CompareSizeRequirement(Run& run, const std::string& requirement,
                                    const std::string& measured, SizeComparison comparison) {
  std::string r = text::UpperCase(requirement);
  if (Has(r, 'K') || Has(r, 'B')) return 1;
  if (Has(r, 'M')) {
    std::optional<double> required = NumberBeforeLetter(run, r, 'M');
    if (!Has(measured, 'G')) return Compare(required, NumberBeforeLetter(run, measured, 'M'), comparison);
    if (required && *required < 1000) return 1;
    if (required) required = RoundHalfEven(*required / 1000, 1);
    return Compare(required, NumberBeforeLetter(run, measured, 'G'), comparison);
  }
  if (Has(r, 'G')) {
    if (Has(measured, 'M')) return 0;
    return Compare(NumberBeforeLetter(run, r, 'G'), NumberBeforeLetter(run, measured, 'G'),
                   comparison);
  }
  return 0;
}

}  // namespace zeb
