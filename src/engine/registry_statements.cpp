#include "engine/registry_statements.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_rules.h"
#include "core/registry_view.h"
#include "definition/keyword_replacement.h"
#include "definition/line_rules.h"
#include "engine/install_journal.h"
#include "engine/registry_primitives.h"
#include "engine/text_file_lines.h"
#include "log/installation_log.h"

namespace zeb {
namespace {

using platform::RegistryRoot;

void Record(Run& run, std::string statement) {
  run.state.journal.RegistryInverses.push_back(std::move(statement));
}

// The inverse of a change about to be made, for the journal; only one that
// does no harm when the change is never made.
void RecordAheadInverse(Run& run, const std::string& statement) {
  RecordAhead(run, journal_record::Registry, statement);
}

// The inverse of setting a value over what is present (nothing: no value).
std::string SetValueInverse(const std::string& target, const std::optional<RegistryData>& present,
                            bool number) {
  if (!present) return "DELETEVALUE:" + target;
  if (!number) return "SETKEYVALUE:" + target + "<TO>" + RegistryDataText(*present);
  return "SETKEYVALUE:" + target + "<TO>" + text::TrimBlanks(RegistryDataText(*present)) +
         "<TYPE>DWORD";
}

void LogResult(Run& run, bool success) {
  WriteTimedLogLine(run, success ? " - Success" : " - Failed");
}

// A DWORD's data text: "&H" and up to eight hexadecimal digits give the 32
// bits as written; otherwise the leading decimal number, rounded, from the
// signed 32-bit minimum to the unsigned 32-bit maximum (a negative number is
// stored as its two's complement). Nothing outside that range.
std::optional<std::uint32_t> DwordOfText(const std::string& data) {
  std::string trimmed = text::TrimBlanks(data);
  if (trimmed.size() >= 2 && trimmed[0] == '&' && (trimmed[1] == 'H' || trimmed[1] == 'h')) {
    std::string_view digits = std::string_view(trimmed).substr(2, 8);
    std::uint32_t value = 0;  // no digits: 0
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
  }
  double number = std::nearbyint(LeadingNumber(trimmed));
  if (number < -2147483648.0 || number > 4294967295.0) return std::nullopt;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
}

// Line `lineNumber` of the file, trimmed: the last line when it has fewer,
// empty when no line is read (an empty file, a number below 1);
// nothing when the file cannot be read.
std::optional<std::string> UsingFileLine(Run& run, const std::string& path, int lineNumber) {
  auto lines = ReadTextFileLines(run, path);
  if (!lines) return std::nullopt;
  std::size_t read = std::min(lines->size(), static_cast<std::size_t>(std::max(lineNumber, 0)));
  return read == 0 ? std::string() : text::TrimBlanks((*lines)[read - 1]);
}

// Whether the statement's condition lets it write, given the value present
// (nothing when there is none).
bool ConditionHolds(Run& run, const SetKeyValueEntry& entry, const RegistryData& data,
                    const std::optional<RegistryData>& present) {
  if (!entry.Condition) return true;
  std::string condition = *entry.Condition;
  if (text::EqualsIgnoringCase(condition, "<NOTEXIST>")) return !present;
  if (text::EqualsIgnoringCase(condition, "<EXIST>")) return present.has_value();
  if (!present) return false;
  std::string presentText = RegistryDataText(*present);
  if (std::holds_alternative<std::uint32_t>(data)) {
    std::optional<std::uint32_t> wanted = DwordOfText(condition);
    if (!wanted) return false;
    const auto* presentNumber = std::get_if<std::uint32_t>(&*present);
    return (presentNumber != nullptr && *presentNumber == *wanted) ||
           presentText.find(std::to_string(*wanted)) != std::string::npos;
  }
  const std::string& earlierFolder = run.state.FoundProgramFolder;
  if (text::ContainsIgnoringCase(condition, "<UPGRADEPATH>") && !earlierFolder.empty()) {
    ReplaceKeyword(condition, "<UPGRADEPATH>", earlierFolder);
    return text::ContainsIgnoringCase(presentText, condition);
  }
  return presentText.find(condition) != std::string::npos;
}

void ProcessSetKeyValue(Run& run, const SetKeyValueEntry& entry) {
  WriteTimedLogLine(run, " - " + entry.Statement);
  RegistryLocation key = SplitRegistryRoot(run, entry.Key);
  bool number = entry.Type == "DWORD";
  if (!number && entry.Type != "STRING") return LogResult(run, false);

  std::string dataText = entry.Data;
  if (!entry.UsingFile.empty()) {
    if (auto line = UsingFileLine(run, entry.UsingFile, entry.LineNumber)) dataText = *line;
  }
  RegistryData data = dataText;
  if (number) {
    std::optional<std::uint32_t> dword = DwordOfText(dataText);
    if (!dword) return LogResult(run, false);
    data = *dword;
  }

  std::optional<RegistryData> present;
  if (RegistryReading reading = ReadRegistryValue(run, key.root, key.path, entry.ValueName);
      reading.read()) {
    present = std::move(reading.value);
  }
  if (!ConditionHolds(run, entry, data, present)) return LogResult(run, false);
  std::string inverse = SetValueInverse(key.written + "<VALUE>" + entry.ValueName, present, number);
  RecordAheadInverse(run, inverse);
  if (!WriteRegistryValue(run, key.root, key.path, entry.ValueName, data)) {
    return LogResult(run, false);
  }
  LogResult(run, true);
  Record(run, std::move(inverse));
}

void LogBracketed(Run& run, const char* kind, void (*phase)(Run&)) {
  WriteTimedLogLine(run, std::string(" - BEGIN Processing Registry ") + kind + " Statements");
  phase(run);
  WriteTimedLogLine(run, std::string(" - END Processing Registry ") + kind + " Statements");
}

}  // namespace

void ProcessDeleteValues(Run& run) {
  for (const DeleteValueEntry& entry : run.state.settings.registry.DeleteValueList) {
    WriteTimedLogLine(run, " - DELETEVALUE:" + entry.Key + "<VALUE>" + entry.ValueName);
    RegistryLocation key = SplitRegistryRoot(run, entry.Key);
    std::optional<RegistryData> old;
    if (RegistryReading reading = ReadRegistryValue(run, key.root, key.path, entry.ValueName);
        reading.read()) {
      old = std::move(reading.value);
    }
    std::string restore = "SETKEYVALUE:" + key.written + "<VALUE>" + entry.ValueName + "<TO>";
    if (old) restore += text::TrimBlanks(RegistryDataText(*old));
    if (old && std::holds_alternative<std::uint32_t>(*old)) restore += "<TYPE>DWORD";
    // Without a value to put back, undoing a deletion that did not happen
    // would write one.
    if (old) RecordAheadInverse(run, restore);
    if (!DeleteRegistryValue(run, key.root, key.path, entry.ValueName)) {
      LogResult(run, false);
      continue;
    }
    LogResult(run, true);
    Record(run, restore);
  }
}

void ProcessDeleteKeys(Run& run) {
  for (const std::string& written : run.state.settings.registry.DeleteKeyList) {
    WriteTimedLogLine(run, " - DELETEKEY:" + written);
    RegistryLocation key = SplitRegistryRoot(run, written);
    std::size_t slash = key.path.find_last_of('\\');
    std::string parent = slash == std::string::npos ? std::string() : key.path.substr(0, slash);
    std::string name = slash == std::string::npos ? key.path : key.path.substr(slash + 1);
    // Only a key that is there is re-created when its deletion is undone.
    if (KeyExists(run, key.root, key.path)) RecordAheadInverse(run, "CREATEKEY:" + key.written);
    if (!DeleteRegistryKey(run, key.root, parent, name)) {
      LogResult(run, false);
      continue;
    }
    LogResult(run, true);
    Record(run, "CREATEKEY:" + key.written);
  }
}

void ProcessCreateKeys(Run& run) {
  for (const std::string& written : run.state.settings.registry.CreateKeyList) {
    WriteTimedLogLine(run, " - CREATEKEY:" + written);
    RegistryLocation key = SplitRegistryRoot(run, written);
    // Software\A\B has the levels Software, Software\A and Software\A\B.
    std::vector<std::string> levels;
    for (std::size_t slash = key.path.find('\\'); slash != std::string::npos;
         slash = key.path.find('\\', slash + 1)) {
      levels.push_back(key.path.substr(0, slash));
    }
    levels.push_back(key.path);
    std::size_t firstMissing = 0;
    while (firstMissing < levels.size() && KeyExists(run, key.root, levels[firstMissing])) {
      ++firstMissing;
    }
    if (firstMissing == levels.size()) {
      WriteTimedLogLine(run, " - Failed/key already exists");
      continue;
    }
    for (std::size_t n = firstMissing; n < levels.size(); ++n) {
      RecordAheadInverse(run, "DELETEKEY:" + key.rootName + "\\" + levels[n]);
    }
    if (!CreateRegistryKey(run, key.root, key.path)) {
      LogResult(run, false);
      continue;
    }
    LogResult(run, true);
    for (std::size_t n = firstMissing; n < levels.size(); ++n) {
      Record(run, "DELETEKEY:" + key.rootName + "\\" + levels[n]);
    }
  }
}

void ProcessSetKeyValues(Run& run) {
  for (const SetKeyValueEntry& entry : run.state.settings.registry.SetKeyValueList)
    ProcessSetKeyValue(run, entry);
}

void ProcessRegistryStatements(Run& run) {
  const RunState& state = run.state;
  UseRegistryStatementView(run);
  WriteTimedLogLine(run, " - BEGIN Processing Registry");
  bool view64 = state.settings.program.InstallAs64Bit &&
                state.settings.program.ProcessRegistryAs64Bit && state.facts.Is64BitWindows;
  WriteTimedLogLine(run, view64 ? " - Processing Registry as 64-Bit"
                                : " - Processing Registry as 32-Bit");
  LogBracketed(run, "DeleteValue", ProcessDeleteValues);
  LogBracketed(run, "DeleteKey", ProcessDeleteKeys);
  LogBracketed(run, "CreateKey", ProcessCreateKeys);
  LogBracketed(run, "SetKeyValue", ProcessSetKeyValues);
  WriteTimedLogLine(run, " - END Processing Registry");
  WriteLogLine(run, "");
  UseInstallRegistryView(run);
}

}  // namespace zeb
