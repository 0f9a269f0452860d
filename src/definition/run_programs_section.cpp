#include "definition/run_programs_section.h"

#include <string_view>

#include "base/text_rules.h"
#include "definition/line_use.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

constexpr std::string_view kNoWaitTag = "<NOWAIT>";
constexpr std::string_view kUpgraderName = "ZEBUPGRADER.EXE";

}  // namespace

std::optional<RunProgramEntry> ParseRunProgramLine(const std::string& raw) {
  const std::string line = text::TrimBlanks(raw);
  if (line.empty()) return std::nullopt;
  RunProgramEntry entry;
  const std::size_t noWait = text::FindIgnoringCase(line, kNoWaitTag);
  if (noWait == std::string::npos) {
    entry.Command = line;
  } else {
    entry.Command = text::TrimBlanks(std::string_view(line).substr(0, noWait));
    entry.Wait = false;
  }
  if (entry.Command.starts_with("\\") && !entry.Command.starts_with("\\\\")) {
    entry.Command.erase(0, 1);
  }
  return entry;
}

RunProgramSettings ParseRunProgramsSection(const DefinitionFile& definition) {
  RunProgramSettings settings;
  ForEachSectionLine(definition, Section::RunPrograms, [&](const std::string& line) {
    if (text::ContainsIgnoringCase(line, kUpgraderName)) {
      throw ParserErrorNotice{kUpgraderInRunProgramsNotice};
    }
    if (std::optional<RunProgramEntry> entry = ParseRunProgramLine(line)) {
      NoteLineUsed();
      settings.RunPrograms.push_back(std::move(*entry));
    }
  });
  return settings;
}

}  // namespace zeb
