// <DISCLAIMER> (full pass): the disclaimer's inline text, its type and a
// file per language. Grammar, one of these per line:
//
//   <language><USE><file>    language: DEFAULT or a USELANGUAGE: keyword,
//                            upper-cased but not trimmed; the file is not
//                            trimmed either. Other words are ignored.
//   DISCLAIMERTYPE:<integer>
//   <any other line>         appended to the inline text, trimmed, with CR LF
//
// The text and type start empty and -1 on every full pass, with or without
// the section; a language's file stays until a line names another.
#include "base/text_rules.h"
#include "definition/line_rules.h"
#include "definition/parse_settings.h"
#include "definition/sections.h"
#include "text/language.h"

namespace zeb {
namespace {

constexpr std::string_view kUse = "<USE>";

void StoreDisclaimerFile(DisclaimerSettings& settings, std::string_view line, std::size_t use) {
  std::string word = text::UpperCase(line.substr(0, use));
  std::string file(line.substr(use + kUse.size()));
  if (word == "DEFAULT") {
    settings.DisclaimerFiles[kDefaultDisclaimerSlot] = file;
  } else if (const Language* language = LanguageWithKeyword(word)) {
    settings.DisclaimerFiles[static_cast<std::size_t>(language->index)] = file;
  }
}

void ReadDisclaimerLine(DisclaimerSettings& settings, const std::string& rawLine) {
  const std::string_view line = text::TrimmedView(rawLine);
  std::size_t use = text::FindIgnoringCase(line, kUse);
  auto type = SettingValue(line, "DISCLAIMERTYPE:");
  if (use != std::string::npos) StoreDisclaimerFile(settings, line, use);
  if (type) settings.DisclaimerType = RequireInteger(*type);
  if (use == std::string::npos && !type) settings.DisclaimerText.append(line).append("\r\n");
}

}  // namespace

DisclaimerSettings ParseDisclaimer(const DefinitionFile& definition, DisclaimerSettings settings) {
  settings.DisclaimerText.clear();
  // Room for the whole section at once, rather than growing line by line.
  const LineRange lines = SectionLines(definition, Section::Disclaimer);
  std::size_t size = 0;
  for (int n = lines.first; n <= lines.last; ++n) size += definition.Line(n).size() + 2;
  settings.DisclaimerText.reserve(size);
  settings.DisclaimerType = -1;
  ForEachSectionLine(definition, Section::Disclaimer,
                     [&](const std::string& line) { ReadDisclaimerLine(settings, line); });
  return settings;
}

}  // namespace zeb
