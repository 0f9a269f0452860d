#include "definition/custom_prerequisite_blocks.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/text_rules.h"
#include "definition/line_rules.h"
#include "definition/line_use.h"
#include "definition/os_list.h"
#include "definition/parse_settings.h"
#include "definition/sections.h"

namespace zeb {
namespace {

constexpr int kClosingLineReach = 100;

bool Contains(const std::string& line, std::string_view text) {
  return text::UpperCase(text::TrimBlanks(line)).find(text) != std::string::npos;
}

// The OS list of an IFCONDITION: value: upper-cased, "OS-" dropped, the
// pieces trimmed and joined by commas.
std::string ConditionList(const std::string& value) {
  std::string upper = text::UpperCase(value);
  for (std::size_t at = upper.find("OS-"); at != std::string::npos; at = upper.find("OS-", at)) {
    upper.erase(at, 3);
  }
  std::string list;
  std::size_t start = 0;
  for (std::size_t comma = upper.find(',');; comma = upper.find(',', start)) {
    if (start > 0) list += ",";
    list += text::TrimBlanks(upper.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return list;
}

void AddEntry(std::vector<std::string>& table, std::string value) {
  CheckCapacity(table.size() + 1, kMostPrerequisiteEntries);
  table.push_back(std::move(value));
}

// "key [<VALUE> name [<TYPE> type] [<IF> wanted]]", tags found in upper case.
PrerequisiteRegistryCheck RegistryEntry(const std::string& value) {
  const std::string upper = text::UpperCase(value);
  PrerequisiteRegistryCheck check;
  const std::size_t valueTag = upper.find("<VALUE>");
  if (valueTag == std::string::npos) {
    check.RegistryKey = value;
    return check;
  }
  check.RegistryKey = value.substr(0, valueTag);
  const std::size_t nameStart = valueTag + 7;
  const std::size_t typeTag = upper.find("<TYPE>", nameStart);
  const std::size_t ifTag =
      upper.find("<IF>", typeTag == std::string::npos ? nameStart : typeTag + 6);
  const std::size_t nameEnd = typeTag != std::string::npos ? typeTag : ifTag;
  std::string name = value.substr(
      nameStart, nameEnd == std::string::npos ? std::string::npos : nameEnd - nameStart);
  if (text::EqualsIgnoringCase(name, "(DEFAULT)")) name.clear();
  check.RegistryValue = name;
  if (typeTag != std::string::npos) {
    const std::size_t typeStart = typeTag + 6;
    check.RegistryType =
        value.substr(typeStart, ifTag == std::string::npos ? std::string::npos : ifTag - typeStart);
  }
  if (ifTag != std::string::npos) check.RegistryIf = value.substr(ifTag + 4);
  return check;
}

// A SHA-256 value: 64 hexadecimal digits (blanks around them allowed), kept
// in lower case.
std::string RequireHash(const std::string& key, const std::string& value) {
  std::string hash = text::TrimBlanks(value);
  bool valid = hash.size() == 64;
  for (char& c : hash) {
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    valid = valid && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
  }
  if (!valid) {
    throw ParserErrorBox{key +
                         " must be the 64 hexadecimal digits of the SHA-256 hash of the "
                         "component's installer."};
  }
  return hash;
}

class BlockReader {
 public:
  BlockReader(const RunState& state, std::string name) : state_(state) {
    prerequisite_.Name = std::move(name);
  }

  void Read(const std::string& line) {
    if (!counting_) {
      // Lines hidden from this Windows version are read all the same.
      NoteLineUsed();
      if (Contains(line, "/IFCONDITION")) counting_ = true;
      return;
    }
    if (Contains(line, "/IFCONDITION")) NoteLineUsed();
    if (auto v = SettingValue(line, "IFCONDITION:", KeyPlace::LineStart)) {
      const std::string list = ConditionList(*v);
      if (!list.empty() && !MatchesOsList(state_, list)) counting_ = false;
      return;
    }
    CustomPrerequisite& p = prerequisite_;
    if (auto v = SettingValue(line, "REQUIRES:", KeyPlace::LineStart)) AddEntry(p.Requires, *v);
    if (auto v = SettingValue(line, "FILE:", KeyPlace::LineStart)) AddEntry(p.File, *v);
    if (auto v = SettingValue(line, "RUNCHECKEXE:", KeyPlace::LineStart)) {
      AddEntry(p.RunCheckExe, *v);
    }
    if (auto v = SettingValue(line, "REGISTRY:")) {
      CheckCapacity(p.Registry.size() + 1, kMostPrerequisiteEntries);
      p.Registry.push_back(RegistryEntry(*v));
    }
    if (auto v = SettingValue(line, "MODETOUSE:")) p.ModeToUse = RequireInteger(*v);
    if (auto v = SettingValue(line, "SPECIALFLAG:")) p.SpecialFlag = RequireInteger(*v);
    if (auto v = SettingValue(line, "REGISTRYVIEW:")) p.RegistryView = RequireInteger(*v);
    if (auto v = SettingValue(line, "SYSFOLDERMODE:")) p.SysFolderMode = RequireInteger(*v);
    if (auto v = SettingValue(line, "ACTIONTOTAKE:")) p.ActionToTake = RequireInteger(*v);
    if (auto v = SettingValue(line, "IULONGERWAIT:")) p.IuLongerWait = FlagValue(*v);
    if (auto v = SettingValue(line, "RUNFILENOW:")) p.RunFileNow = FlagValue(*v);
    if (auto v = SettingValue(line, "NOINSTALLOS:")) p.NoInstallOs = *v;
    if (auto v = SettingValue(line, "IUNAME:")) p.IuName = *v;
    if (auto v = SettingValue(line, "IUNAME64:")) p.IuName64 = *v;
    if (auto v = SettingValue(line, "IUFILE:")) p.IuFile = *v;
    if (auto v = SettingValue(line, "WEBPAGE:")) p.Webpage = *v;
    if (auto v = SettingValue(line, "WEBPAGE64:")) p.Webpage64 = *v;
    if (auto v = SettingValue(line, "RUNFILE:")) p.RunFile = *v;
    if (auto v = SettingValue(line, "RUNFILE64:")) runFile64_ = *v;
    if (auto v = SettingValue(line, "SHA256:")) p.Sha256 = RequireHash("SHA256:", *v);
    if (auto v = SettingValue(line, "SHA256X64:")) p.Sha256x64 = RequireHash("SHA256X64:", *v);
  }

  CustomPrerequisite Finish() {
    if (runFile64_ && state_.facts.Is64BitWindows) prerequisite_.RunFile = *runFile64_;
    return std::move(prerequisite_);
  }

 private:
  const RunState& state_;
  CustomPrerequisite prerequisite_;
  bool counting_ = true;
  std::optional<std::string> runFile64_;
};

}  // namespace

std::vector<BlockLines> FindPrerequisiteBlocks(const DefinitionFile& definition) {
  std::vector<BlockLines> blocks;
  const LineRange range = SectionLines(definition, Section::Prerequisites);
  for (int n = range.first; n <= range.last; ++n) {
    if (!Contains(definition.Line(n), "CUSTOMPREREQUISITE:")) continue;
    BlockLines block{n, 0};
    const int reach = std::min(range.last, n + kClosingLineReach);
    for (int m = n + 1; m <= reach && block.close == 0; ++m) {
      if (Contains(definition.Line(m), "/CUSTOMPREREQUISITE")) block.close = m;
    }
    if (block.close == 0) throw ParserErrorBox{kUnclosedPrerequisiteMessage, n};
    blocks.push_back(block);
    n = block.close;
  }
  return blocks;
}

std::vector<CustomPrerequisite> ParseCustomPrerequisites(const DefinitionFile& definition,
                                                         const RunState& state) {
  std::vector<CustomPrerequisite> prerequisites;
  for (const BlockLines& block : FindPrerequisiteBlocks(definition)) {
    if (prerequisites.size() == kMostCustomPrerequisites) {
      throw ParserError{parser_error::Generic, block.open};
    }
    std::string name;
    {
      LineVisit visiting(block.open);
      name = SettingValue(definition.Line(block.open), "CUSTOMPREREQUISITE:").value_or("");
    }
    BlockReader reader(state, name);
    for (int n = block.open + 1; n < block.close; ++n) {
      LineVisit visiting(n);
      try {
        reader.Read(definition.Line(n));
      } catch (ParserError& error) {
        if (error.line == 0) error.line = n;
        throw;
      } catch (ParserErrorBox& error) {
        if (error.line == 0) error.line = n;
        throw;
      }
    }
    LineVisit closing(block.close);
    NoteLineUsed();
    prerequisites.push_back(reader.Finish());
  }
  return prerequisites;
}

}  // namespace zeb
