// The <INSTALL> section: one copy instruction per line.
//
//   ERRORGENERATE:<number>        error mode of the instructions below it;
//                                 below 1 errors are ignored (default 1)
//   OVERWRITE:<number>            overwrite mode of the instructions below it;
//                                 1 replaces an existing file (default 0)
//   <source><TO><destination>     a copy instruction; the source is relative
//                                 to the setup folder and may end with a
//                                 pattern holding "*." and the tag <RECURSIVE>
//
// Keywords are found anywhere in the trimmed line, in any case; other lines
// are ignored. A destination that is a bare folder keyword, or a folder for
// a pattern, gets the source's name appended.
#include "definition/install_section.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "base/text_rules.h"
#include "definition/line_rules.h"
#include "definition/line_use.h"
#include "definition/parse_settings.h"
#include "definition/sections.h"

namespace zeb {
namespace {

constexpr std::size_t kMaxInstallEntries = 4000;
constexpr std::string_view kTo = "<TO>";
constexpr std::string_view kRecursive = "<RECURSIVE>";

// The number after the key, as the setting reads it; 0 when not a number.
std::int16_t ModeValue(const std::string& value) {
  double number = std::nearbyint(LeadingNumber(value));
  if (number < std::numeric_limits<std::int16_t>::min() ||
      number > std::numeric_limits<std::int16_t>::max()) {
    throw ParserError{parser_error::Generic};
  }
  return static_cast<std::int16_t>(number);
}

std::string_view LastComponent(std::string_view path) {
  std::size_t slash = path.rfind('\\');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (!folder.ends_with('\\')) path += '\\';
  return path.append(name);
}

bool NamesSystemFolder(const Run& run, std::string_view line) {
  const std::string& system = run.state.facts.SystemFolder;
  return (!system.empty() && text::ContainsIgnoringCase(line, system)) ||
         text::ContainsIgnoringCase(line, "<SYSTEMFOLDER32BIT>") ||
         text::ContainsIgnoringCase(line, "<SYSTEMFOLDER64BIT>");
}

}  // namespace

std::string InstallTarget(std::string_view sourceName, std::string destination) {
  if (destination.find('\\') == std::string::npos && destination.find('>') != std::string::npos) {
    return JoinPath(destination, sourceName);
  }
  if (sourceName.find("*.") != std::string::npos &&
      LastComponent(destination).find("*.") == std::string::npos) {
    return JoinPath(destination, sourceName);
  }
  return destination;
}

void ParseInstallSection(Run& run) {
  RunState& state = run.state;
  state.InstallEntries.clear();
  // At most an entry a line, and the uninstaller's.
  const LineRange lines = SectionLines(run.definition, Section::Install);
  state.InstallEntries.reserve(
      std::min<std::size_t>(lines.empty() ? 0 : lines.last - lines.first + 1, kMaxInstallEntries) +
      1);
  state.UninstallerEntry = 0;
  std::string setupFolder = state.SetupFolder;
  if (setupFolder.ends_with('\\')) setupFolder.pop_back();

  std::int16_t errorMode = 1;
  std::int16_t overwriteMode = 0;
  bool instructionFound = false;
  ForEachSectionLine(run, Section::Install, [&](const std::string& rawLine) {
    const std::string_view line = text::TrimmedView(rawLine);
    if (auto value = SettingValue(line, "ERRORGENERATE:")) errorMode = ModeValue(*value);
    if (auto value = SettingValue(line, "OVERWRITE:")) overwriteMode = ModeValue(*value);
    std::size_t to = text::FindIgnoringCase(line, kTo);
    if (to == std::string::npos) return;
    NoteLineUsed();

    if (line.find("*.") != std::string::npos && NamesSystemFolder(run, line)) {
      throw ParserError{parser_error::MultiFileToSystemFolder};
    }
    if (!instructionFound && !state.UninstallerFileName.empty()) {
      state.InstallEntries.push_back({"", "", 1, 0});
      state.UninstallerEntry = 1;
    }
    instructionFound = true;

    std::string_view sourceText = text::TrimmedView(line.substr(0, to));
    std::string destination = text::TrimBlanks(line.substr(to + kTo.size()));
    // The internet updater is added by the installation itself.
    if (text::ContainsIgnoringCase(sourceText, "ZEBINTERNETUPDATER.EXE")) return;

    std::string_view sourceName = LastComponent(sourceText);
    if (std::size_t tag = text::FindIgnoringCase(sourceName, kRecursive);
        tag != std::string::npos && tag > 0) {
      sourceName.remove_suffix(sourceName.size() - tag);
    }
    if (sourceText.starts_with('\\')) sourceText.remove_prefix(1);
    CheckCapacity(state.InstallEntries.size() + 1, kMaxInstallEntries);
    std::string source;
    source.reserve(setupFolder.size() + 1 + sourceText.size());
    source.append(setupFolder).append("\\").append(sourceText);
    state.InstallEntries.push_back({std::move(source),
                                    InstallTarget(sourceName, std::move(destination)), errorMode,
                                    overwriteMode});
  });
  if (!instructionFound) throw ParserError{parser_error::EmptyInstallSection};
}

void AddInstallEntry(Run& run, const std::string& source, const std::string& target) {
  run.state.InstallEntries.push_back({source, target, 0, 0});
}

}  // namespace zeb
