// <PUBLISHERINFO> (full pass): who publishes the program, for the Add/Remove
// Programs entry. Grammar (common line rules):
//
//   PUBLISHER:<text>       the template's example names count as empty
//   PUBLISHERURL:<text>    a value holding a template web address is empty
//   SUPPORTURL:<text>      the same
#include "definition/publisher_info.h"

#include <algorithm>

#include "base/text_rules.h"
#include "definition/line_rules.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

std::string PublisherName(const std::string& value) {
  std::string upper = text::UpperCase(value);
  bool placeholder = std::ranges::find(kTemplatePublisherNames, upper) != kTemplatePublisherNames.end();
  return placeholder ? "" : value;
}

std::string WebAddress(const std::string& value) {
  bool placeholder = std::ranges::any_of(kTemplateWebAddresses, [&](std::string_view address) {
    return text::ContainsIgnoringCase(value, address);
  });
  return placeholder ? "" : value;
}

}  // namespace

void ParsePublisherInfo(Run& run) {
  RunState& state = run.state;
  ForEachSectionLine(run, Section::PublisherInfo, [&](const std::string& line) {
    if (auto v = SettingValue(line, "PUBLISHER:")) state.Publisher = PublisherName(*v);
    if (auto v = SettingValue(line, "PUBLISHERURL:")) state.PublisherUrl = WebAddress(*v);
    if (auto v = SettingValue(line, "SUPPORTURL:")) state.SupportUrl = WebAddress(*v);
  });
}

}  // namespace zeb
