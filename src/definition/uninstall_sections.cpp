// The author's uninstall sections (full settings pass). Lines are trimmed;
// keywords are matched in any case.
//
//   <UNINSTALLFILES>        every non-empty line, unchanged (no "<RECURSIVE":
//                           parser error 250)
//   <UNINSTALLREGISTRY>     from each of DELETEKEY:, SETKEYVALUE:, DELETEVALUE:
//                           and CREATEKEY: (in this order, each on its own)
//                           the line's text from that keyword on; other
//                           lines are ignored
//   <UNINSTALLRUNPROGRAMS>  every non-empty line
//
// The lists hold at most 3500, 2500 and 100 entries; one more is the
// generic parser failure, as for every other table.
#include "definition/uninstall_sections.h"

#include <array>
#include <string_view>

#include "base/text_rules.h"
#include "definition/line_use.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

constexpr std::size_t kMaxUninstallFiles = 3500;
constexpr std::size_t kMaxUninstallRegistryLines = 2500;
constexpr std::size_t kMaxUninstallPrograms = 100;

constexpr std::array<std::string_view, 4> kUninstallStatementKeywords = {
    "DELETEKEY:", "SETKEYVALUE:", "DELETEVALUE:", "CREATEKEY:"};

void ForEachNonEmptyLine(const DefinitionFile& definition, Section section,
                         const std::function<void(const std::string& line)>& visit) {
  ForEachSectionLine(definition, section, [&](const std::string& raw) {
    std::string line = text::TrimBlanks(raw);
    if (!line.empty()) visit(line);
  });
}

}  // namespace

UninstallListSettings ParseUninstallSections(const DefinitionFile& definition) {
  UninstallListSettings lists;
  ForEachNonEmptyLine(definition, Section::UninstallFiles, [&](const std::string& line) {
    if (text::ContainsIgnoringCase(line, "<RECURSIVE")) {
      throw ParserError{parser_error::RecursiveUninstallFiles};
    }
    NoteLineUsed();
    CheckCapacity(lists.UninstallFilesList.size() + 1, kMaxUninstallFiles);
    lists.UninstallFilesList.push_back(line);
  });
  ForEachNonEmptyLine(definition, Section::UninstallRegistry, [&](const std::string& line) {
    for (std::string_view keyword : kUninstallStatementKeywords) {
      std::size_t at = text::FindIgnoringCase(line, keyword);
      if (at == std::string::npos) continue;
      NoteLineUsed();
      CheckCapacity(lists.UninstallRegistryList.size() + 1, kMaxUninstallRegistryLines);
      lists.UninstallRegistryList.push_back(line.substr(at));
    }
  });
  ForEachNonEmptyLine(definition, Section::UninstallRunPrograms, [&](const std::string& line) {
    NoteLineUsed();
    CheckCapacity(lists.UninstallProgramsList.size() + 1, kMaxUninstallPrograms);
    lists.UninstallProgramsList.push_back(line);
  });
  return lists;
}

}  // namespace zeb
