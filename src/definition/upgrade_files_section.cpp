#include "definition/upgrade_files_section.h"

#include <string_view>

#include "base/text_rules.h"
#include "definition/line_use.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

constexpr std::string_view kTo = "<TO>";

bool NamesSystemFolder(std::string_view line, const std::string& systemFolder) {
  return (!systemFolder.empty() && text::ContainsIgnoringCase(line, systemFolder)) ||
         text::ContainsIgnoringCase(line, "<SYSTEMFOLDER32BIT>") ||
         text::ContainsIgnoringCase(line, "<SYSTEMFOLDER64BIT>");
}

// Both halves are trimmed: a blank before or after "<TO>" is layout, and a
// path that kept it would name no file, so the earlier file would be left
// behind unsaved.
std::string PathHalf(std::string_view half) {
  std::string path = text::TrimBlanks(half);
  if (path.starts_with("\\") && !path.starts_with("\\\\")) path.erase(0, 1);
  return path;
}

}  // namespace

std::optional<UpgradeEntry> ParseUpgradeFileLine(const std::string& raw,
                                                 const std::string& systemFolder) {
  const std::string line = text::TrimBlanks(raw);
  const std::size_t to = text::FindIgnoringCase(line, kTo);
  if (to == std::string::npos) return std::nullopt;
  if (line.find("*.") != std::string::npos && NamesSystemFolder(line, systemFolder)) {
    throw ParserError{parser_error::MultiFileToSystemFolder};
  }
  return UpgradeEntry{PathHalf(std::string_view(line).substr(0, to)),
                      PathHalf(std::string_view(line).substr(to + kTo.size()))};
}

UpgradeFileSettings ParseUpgradeFilesSection(const DefinitionFile& definition,
                                             const std::string& systemFolder) {
  UpgradeFileSettings settings;
  ForEachSectionLine(definition, Section::UpgradeFiles, [&](const std::string& line) {
    if (std::optional<UpgradeEntry> entry = ParseUpgradeFileLine(line, systemFolder)) {
      NoteLineUsed();
      settings.UpgradeFiles.push_back(std::move(*entry));
    }
  });
  return settings;
}

}  // namespace zeb
