// Grammar of a <REGISTRY> line. The line is trimmed; keywords and tags are
// found in its upper-cased form, texts are taken from it as written and
// trimmed. Each keyword is looked for on its own, so a line naming two
// keywords gives two statements.
//
//   CREATEKEY:<key>
//   DELETEKEY:<key>
//   DELETEVALUE:<key><VALUE><name>          ignored without <VALUE> after the keyword
//   SETKEYVALUE:<key><VALUE><name><TO><data>[<TYPE><type>][<IF><condition>]
//                                           [<USING><file>[<LINENUM><number>]]
//
// A value name "(DEFAULT)" (any case) is the key's default value (empty).
// SETKEYVALUE: needs <VALUE> after the keyword and <TO> after <VALUE>;
// otherwise the statement is dropped with a notice. The tags after <TO>
// each end the field before them, so a field never swallows the next tag
// whatever their order; a <TYPE> after <IF> is not read (the type stays
// "STRING"). <LINENUM> without <USING> before it means nothing; <USING>
// without <LINENUM> reads line 1.
#include "definition/registry_grammar.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text_rules.h"
#include "definition/line_use.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

constexpr std::size_t npos = std::string::npos;

class Line {
 public:
  explicit Line(const std::string& raw) : text_(text::TrimBlanks(raw)), upper_(text::UpperCase(text_)) {}

  std::size_t Find(std::string_view tag, std::size_t from = 0) const { return upper_.find(tag, from); }
  // The trimmed text from `from` up to `to` (npos: the end of the line).
  std::string Between(std::size_t from, std::size_t to = npos) const {
    if (from >= text_.size()) return {};
    std::size_t end = std::min(to, text_.size());
    return end <= from ? std::string() : text::TrimBlanks(std::string_view(text_).substr(from, end - from));
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::string upper_;
};

std::string ValueNameOf(std::string name) {
  return text::EqualsIgnoringCase(name, "(DEFAULT)") ? std::string() : name;
}

std::optional<DeleteValueEntry> ReadDeleteValue(const Line& line, std::size_t keyword) {
  constexpr std::string_view kKeyword = "DELETEVALUE:";
  std::size_t afterKeyword = keyword + kKeyword.size();
  std::size_t value = line.Find("<VALUE>", afterKeyword);
  if (value == npos) return std::nullopt;
  return DeleteValueEntry{line.Between(afterKeyword, value), ValueNameOf(line.Between(value + 7))};
}

// Nothing when <VALUE> or <TO> is missing or out of place.
std::optional<SetKeyValueEntry> ReadSetKeyValue(const Line& line, std::size_t keyword) {
  constexpr std::string_view kKeyword = "SETKEYVALUE:";
  std::size_t afterKeyword = keyword + kKeyword.size();
  std::size_t to = line.Find("<TO>");
  if (to == npos || to < keyword) return std::nullopt;
  std::size_t value = line.Find("<VALUE>", afterKeyword);
  if (value == npos || value > to) return std::nullopt;

  std::size_t afterTo = to + 4;
  std::size_t type = line.Find("<TYPE>", afterTo);
  std::size_t condition = line.Find("<IF>", afterTo);
  std::size_t usingFile = line.Find("<USING>", afterTo);
  std::size_t lineNumber = usingFile == npos ? npos : line.Find("<LINENUM>", usingFile);
  std::array<std::size_t, 4> tags = {type, condition, usingFile, lineNumber};
  // Where the field that starts at `from` ends: at the next tag.
  auto fieldEnd = [&](std::size_t from) {
    std::size_t end = npos;
    for (std::size_t tag : tags) {
      if (tag != npos && tag > from) end = std::min(end, tag);
    }
    return end;
  };

  SetKeyValueEntry entry;
  entry.Key = line.Between(afterKeyword, value);
  entry.ValueName = ValueNameOf(line.Between(value + 7, to));
  entry.Data = line.Between(afterTo, fieldEnd(to));
  if (type != npos && (condition == npos || type < condition)) {
    entry.Type = text::UpperCase(line.Between(type + 6, fieldEnd(type)));
  }
  if (condition != npos) entry.Condition = line.Between(condition + 4, fieldEnd(condition));
  if (usingFile != npos) {
    entry.UsingFile = line.Between(usingFile + 7, fieldEnd(usingFile));
    if (lineNumber != npos) entry.LineNumber = RequireInteger(line.Between(lineNumber + 9));
  }
  entry.Statement = line.text();
  return entry;
}

template <typename Entry>
void Append(std::vector<Entry>& table, Entry entry) {
  CheckCapacity(table.size() + 1, kMaxRegistryStatements);
  table.push_back(std::move(entry));
}

}  // namespace

RegistryLineStatements ReadRegistryLine(const std::string& raw) {
  Line line(raw);
  RegistryLineStatements statements;
  if (std::size_t at = line.Find("CREATEKEY:"); at != npos) statements.createKey = line.Between(at + 10);
  if (std::size_t at = line.Find("DELETEKEY:"); at != npos) statements.deleteKey = line.Between(at + 10);
  if (std::size_t at = line.Find("DELETEVALUE:"); at != npos) {
    statements.deleteValue = ReadDeleteValue(line, at);
  }
  if (std::size_t at = line.Find("SETKEYVALUE:"); at != npos) {
    statements.setKeyValue = ReadSetKeyValue(line, at);
    statements.malformedSetKeyValue = !statements.setKeyValue;
  }
  return statements;
}

RegistrySettings ParseRegistrySection(const DefinitionFile& definition,
                                      const std::function<void()>& malformed) {
  RegistrySettings settings;
  ForEachSectionLine(definition, Section::Registry, [&](const std::string& line) {
    RegistryLineStatements statements = ReadRegistryLine(line);
    if (statements.createKey || statements.deleteKey || statements.deleteValue ||
        statements.setKeyValue || statements.malformedSetKeyValue) {
      NoteLineUsed();
    }
    if (statements.createKey) Append(settings.CreateKeyList, *statements.createKey);
    if (statements.deleteKey) Append(settings.DeleteKeyList, *statements.deleteKey);
    if (statements.deleteValue) Append(settings.DeleteValueList, *statements.deleteValue);
    if (statements.setKeyValue) Append(settings.SetKeyValueList, *statements.setKeyValue);
    if (statements.malformedSetKeyValue) malformed();
  });
  return settings;
}

}  // namespace zeb
