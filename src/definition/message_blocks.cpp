// The message blocks: a message may span lines from the line holding its key
// to the line before its end marker, both anywhere in the file; the block
// then replaces the single-line value of <GUI>. Lines are trimmed and joined
// with CR LF.
//
//   MSGONSTARTUP:first line        MSGONFOLDERCHANGE:...    MSGONSUCCESSEND:...
//   second line                    ...                      ...
//   /ENDMSGONSTARTUP               /ENDMSGONFOLDERCHANGE    /ENDMSGONSUCCESSEND
//
// Also the early pass's part of <MISCELLANEOUS>:
//
//   AUDIOLOOP:<flag>               the background audio repeats
//   AUDIOPLAY:<flag>               background audio during the setup run
#include "base/text_rules.h"
#include "definition/line_rules.h"
#include "definition/parse_settings.h"
#include "definition/sections.h"

namespace zeb {
namespace {

// The joined block, or nothing when the section has no lines.
std::optional<std::string> MessageBlock(const DefinitionFile& definition, Section section,
                                        std::string_view key) {
  LineRange range = SectionLines(definition, section);
  if (range.empty()) return std::nullopt;
  std::string message = SettingValue(definition.Line(range.first), key).value_or("");
  for (int n = range.first + 1; n <= range.last; ++n) {
    message += "\r\n" + text::TrimBlanks(definition.Line(n));
  }
  return message;
}

}  // namespace

InterfaceSettings ParseMessageBlocks(const DefinitionFile& definition, InterfaceSettings settings) {
  if (auto m = MessageBlock(definition, Section::MsgOnStartup, "MSGONSTARTUP:")) {
    settings.StartupMessage = *m;
  }
  if (auto m = MessageBlock(definition, Section::MsgOnFolderChange, "MSGONFOLDERCHANGE:")) {
    settings.FolderChangeMessage = *m;
  }
  if (auto m = MessageBlock(definition, Section::MsgOnSuccessEnd, "MSGONSUCCESSEND:")) {
    settings.SuccessEndMessage = *m;
  }
  return settings;
}

MiscellaneousSettings ParseMiscellaneousEarly(const DefinitionFile& definition,
                                              MiscellaneousSettings settings) {
  ForEachSectionLine(definition, Section::Miscellaneous, [&](const std::string& line) {
    if (auto v = SettingValue(line, "AUDIOLOOP:")) settings.AudioLoop = FlagValue(*v);
    if (auto v = SettingValue(line, "AUDIOPLAY:")) settings.AudioPlay = FlagValue(*v);
  });
  return settings;
}

}  // namespace zeb
