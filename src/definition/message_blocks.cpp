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
std::optional<std::string> MessageBlock(const Run& run, Section section, std::string_view key) {
  LineRange range = SectionLines(run.definition, section);
  if (range.empty()) return std::nullopt;
  std::string message = SettingValue(run.definition.Line(range.first), key).value_or("");
  for (int n = range.first + 1; n <= range.last; ++n) {
    message += "\r\n" + text::TrimBlanks(run.definition.Line(n));
  }
  return message;
}

}  // namespace

void ParseMessageBlocks(Run& run) {
  RunState& state = run.state;
  if (auto m = MessageBlock(run, Section::MsgOnStartup, "MSGONSTARTUP:")) state.StartupMessage = *m;
  if (auto m = MessageBlock(run, Section::MsgOnFolderChange, "MSGONFOLDERCHANGE:")) {
    state.FolderChangeMessage = *m;
  }
  if (auto m = MessageBlock(run, Section::MsgOnSuccessEnd, "MSGONSUCCESSEND:")) {
    state.SuccessEndMessage = *m;
  }
}

void ParseMiscellaneousEarly(Run& run) {
  ForEachSectionLine(run, Section::Miscellaneous, [&](const std::string& line) {
    if (auto v = SettingValue(line, "AUDIOLOOP:")) run.state.AudioLoop = FlagValue(*v);
    if (auto v = SettingValue(line, "AUDIOPLAY:")) run.state.AudioPlay = FlagValue(*v);
  });
}

}  // namespace zeb
