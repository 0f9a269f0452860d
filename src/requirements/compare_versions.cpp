// The comparison of two dotted version texts ("6.1.7601.17514", "1.10",
// or a plain number such as a processor speed):
//
//   - a text without "." gets ".0";
//   - each is cut into at most four parts: the first three between its dots
//     (trimmed; an empty first part is "0"), the text after the last dot in
//     the first part still empty; a part beyond the fourth is lost;
//   - at each of the four positions the shorter part is filled on the left
//     with "0" to the length of the longer;
//   - each text's parts are joined and read as one number.
//
// So 1.9 against 1.10 compares 109 with 110.
#include <array>
#include <string>

#include "base/text_rules.h"
#include "core/log_file.h"
#include "definition/line_rules.h"
#include "requirements/locale_number.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

using VersionParts = std::array<std::string, 4>;

VersionParts SplitVersion(std::string version) {
  if (version.find('.') == std::string::npos) version += ".0";
  VersionParts parts;
  std::size_t lastDot = version.rfind('.');
  std::size_t start = 0;
  for (std::size_t slot = 0; slot < 3 && start <= lastDot; ++slot) {
    std::size_t dot = version.find('.', start);
    parts[slot] = text::TrimBlanks(version.substr(start, dot - start));
    start = dot + 1;
  }
  if (parts[0].empty()) parts[0] = "0";
  std::string last = text::TrimBlanks(version.substr(lastDot + 1));
  for (std::string& part : parts) {
    if (part.empty()) {
      part = last;
      break;
    }
  }
  return parts;
}

}  // namespace

std::int16_t CompareVersions(Run& run, const std::string& a, const std::string& b, bool quiet) {
  VersionParts first = SplitVersion(a);
  VersionParts second = SplitVersion(b);
  std::string joinedFirst;
  std::string joinedSecond;
  for (std::size_t n = 0; n < first.size(); ++n) {
    std::size_t width = std::max(first[n].size(), second[n].size());
    joinedFirst += std::string(width - first[n].size(), '0') + first[n];
    joinedSecond += std::string(width - second[n].size(), '0') + second[n];
  }
  double source = LeadingNumber(joinedFirst);
  double target = LeadingNumber(joinedSecond);
  if (!quiet) {
    WriteTimedLogLine(run, " - Source version compare: " + NumberText(source));
    WriteTimedLogLine(run, " - Target version compare: " + NumberText(target));
  }
  if (source == target) return -1;
  return source > target ? 1 : 0;
}

}  // namespace zeb
