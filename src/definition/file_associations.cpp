// File associations of <MISCELLANEOUS>. Grammar (positions taken in the
// trimmed, upper-cased line):
//
//   FILETYPEASSOCIATE:<extension><WITH><program>[<ICON><icon>]
//
// Only a line with <WITH> after the key is an association. Every part is
// trimmed; an extension without a dot gets one in front, and without <ICON>
// the program is its own icon. The associations are stored here and become
// registry statements when the installation runs.
#include "definition/file_associations.h"

#include "base/text_rules.h"
#include "definition/line_use.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

constexpr std::string_view kKey = "FILETYPEASSOCIATE:";
constexpr std::string_view kWith = "<WITH>";
constexpr std::string_view kIcon = "<ICON>";

std::string Between(const std::string& line, std::size_t from, std::size_t to) {
  return text::TrimBlanks(std::string_view(line).substr(from, to - from));
}

}  // namespace

void ReadFileAssociationLine(MiscellaneousSettings& settings, const std::string& rawLine) {
  std::string line = text::TrimBlanks(rawLine);
  std::string upper = text::UpperCase(line);
  std::size_t key = upper.find(kKey);
  if (key == std::string::npos) return;
  std::size_t afterKey = key + kKey.size();
  std::size_t with = upper.find(kWith, afterKey);
  if (with == std::string::npos) return;
  NoteLineUsed();
  std::size_t afterWith = with + kWith.size();

  FileAssociation entry;
  entry.Extension = Between(line, afterKey, with);
  if (entry.Extension.find('.') == std::string::npos) entry.Extension.insert(0, ".");
  std::size_t icon = upper.find(kIcon, afterWith);
  if (icon != std::string::npos) {
    entry.Program = Between(line, afterWith, icon);
    entry.Icon = Between(line, icon + kIcon.size(), line.size());
  } else {
    entry.Program = Between(line, afterWith, line.size());
    entry.Icon = entry.Program;
  }
  CheckCapacity(settings.FileAssociations.size() + 1, kMaxFileAssociations);
  settings.FileAssociations.push_back(std::move(entry));
  settings.FileAssociationCount = static_cast<std::int16_t>(settings.FileAssociations.size());
}

}  // namespace zeb
