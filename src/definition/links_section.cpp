// The <LINKS> grammar. Tags are found in the upper-cased trimmed line, in any
// case; a name or an arguments text ends at the next "<", so neither can
// hold one, while an icon path may hold one "<" (a path that began with a
// folder keyword) because it runs on to a second "<" unless the first begins
// <WINDOWSTATE>.
#include "definition/links_section.h"

#include <optional>
#include <string_view>

#include "base/text_rules.h"
#include "definition/line_use.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

constexpr std::size_t kMaxLinks = 500;

constexpr std::string_view kLocationTag = "<LOCATION>";
constexpr std::string_view kNameTag = "<NAME>";
constexpr std::string_view kArgumentsTag = "<ARGUMENTS>";
constexpr std::string_view kIconTag = "<ICON>";
constexpr std::string_view kWindowStateTag = "<WINDOWSTATE>";

// The text from `start` up to the next "<" (or the end of the line).
std::string_view UpToNextTag(std::string_view line, std::size_t start) {
  std::size_t end = line.find('<', start);
  if (end == std::string_view::npos) end = line.size();
  return line.substr(start, end - start);
}

// The text after `tag`, up to the next "<", trimmed; nothing without the tag.
std::optional<std::string> TaggedText(std::string_view line, std::string_view upper,
                                      std::string_view tag) {
  std::size_t at = upper.find(tag);
  if (at == std::string_view::npos) return std::nullopt;
  return text::TrimBlanks(UpToNextTag(line, at + tag.size()));
}

// The icon text: to the next "<" when that begins <WINDOWSTATE>, else on to
// the "<" after it, else to the end of the line.
std::string_view IconText(std::string_view line, std::string_view upper, std::size_t start) {
  std::size_t end = upper.find('<', start);
  if (end != std::string_view::npos &&
      upper.substr(end, kWindowStateTag.size()) != kWindowStateTag) {
    end = upper.find('<', end + 1);
  }
  if (end == std::string_view::npos) end = line.size();
  return line.substr(start, end - start);
}

std::string WindowStateOf(const std::string& written) {
  const std::string start = text::UpperCase(written.substr(0, 3));
  if (start == "MAX") return "3";
  if (start == "MIN") return "7";
  return "5";
}

}  // namespace

bool IsInternetTarget(const std::string& target) {
  const std::string start = text::UpperCase(target.substr(0, 4));
  return start == "HTTP" || start == "WWW.";
}

std::optional<LinkEntry> ParseLinkLine(const std::string& raw) {
  const std::string line = text::TrimBlanks(raw);
  const std::string upper = text::UpperCase(line);
  const std::size_t location = upper.find(kLocationTag);
  const std::size_t name = upper.find(kNameTag);
  if (location == std::string::npos || name == std::string::npos || name < location) {
    return std::nullopt;
  }
  LinkEntry link;
  link.Target = text::TrimBlanks(std::string_view(line).substr(0, location));
  const std::size_t locationStart = location + kLocationTag.size();
  link.Location = text::TrimBlanks(
      std::string_view(line).substr(locationStart, name - std::min(name, locationStart)));
  if (!IsInternetTarget(link.Target)) {
    link.IconFile = link.Target;
    link.IconIndex = "0";
  }
  link.Name = text::TrimBlanks(UpToNextTag(line, name + kNameTag.size()));
  if (auto arguments = TaggedText(line, upper, kArgumentsTag)) link.Arguments = *arguments;
  if (std::size_t icon = upper.find(kIconTag); icon != std::string::npos) {
    std::string iconText = text::TrimBlanks(IconText(line, upper, icon + kIconTag.size()));
    if (std::size_t comma = iconText.find(','); comma != std::string::npos) {
      link.IconIndex = text::TrimBlanks(UpToNextTag(iconText, comma + 1));
      iconText = text::TrimBlanks(std::string_view(iconText).substr(0, comma));
    }
    link.IconFile = iconText;
  }
  if (auto state = TaggedText(line, upper, kWindowStateTag))
    link.WindowState = WindowStateOf(*state);
  return link;
}

LinkSettings ParseLinksSection(const DefinitionFile& definition) {
  LinkSettings links;
  ForEachSectionLine(definition, Section::Links, [&](const std::string& line) {
    std::optional<LinkEntry> link = ParseLinkLine(line);
    if (!link) return;
    NoteLineUsed();
    CheckCapacity(links.Links.size() + 1, kMaxLinks);
    links.Links.push_back(std::move(*link));
  });
  return links;
}

}  // namespace zeb
