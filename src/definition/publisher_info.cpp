// <PUBLISHERINFO> (full pass): who publishes the program, for the Add/Remove
// Programs entry. Grammar (common line rules):
//
//   PUBLISHER:<text>       the template's example names count as empty
//   PUBLISHERURL:<text>    a value holding a template web address is empty
//   SUPPORTURL:<text>      the same
//
// A key the section does not name keeps its earlier value.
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

PublisherSettings ParsePublisherInfo(const DefinitionFile& definition,
                                     PublisherSettings settings) {
  ForEachSectionLine(definition, Section::PublisherInfo, [&](const std::string& line) {
    if (auto v = SettingValue(line, "PUBLISHER:")) settings.Publisher = PublisherName(*v);
    if (auto v = SettingValue(line, "PUBLISHERURL:")) settings.PublisherUrl = WebAddress(*v);
    if (auto v = SettingValue(line, "SUPPORTURL:")) settings.SupportUrl = WebAddress(*v);
  });
  return settings;
}

}  // namespace zeb
