#include "engine/undo_registry.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "base/path_parts.h"
#include "base/text_rules.h"
#include "core/registry_view.h"
#include "definition/parse_settings.h"
#include "definition/registry_grammar.h"
#include "engine/registry_primitives.h"
#include "engine/uninstall_information.h"

namespace zeb {
namespace {

using platform::RegistryRoot;

enum class Outcome { Done, HasSubKeys, Failed };

bool IsArpKey(const RegistryLocation& key) {
  return text::FindIgnoringCase(key.path, kArpKeyPath) == 0;
}

// Whether a key or value is there, is gone, or cannot be reached (then
// nothing can be undone in it).
enum class Presence { There, Gone, Unreachable };

Presence PresenceOf(const platform::Status& opened) {
  if (opened) return Presence::There;
  const platform::OsError error = opened.error();
  return error == platform::OsError::FileNotFound || error == platform::OsError::PathNotFound
             ? Presence::Gone
             : Presence::Unreachable;
}

Presence KeyPresence(Run& run, RegistryRoot root, const std::string& path) {
  return PresenceOf(run.machine.registry().OpenKey(root, path, run.state.RegistryReadAccess));
}

Presence ValuePresence(Run& run, RegistryRoot root, const std::string& path,
                       const std::string& name) {
  Presence key = KeyPresence(run, root, path);
  if (key != Presence::There) return key;
  auto value = run.machine.registry().ReadValue(root, path, name, run.state.RegistryReadAccess);
  return value ? Presence::There : PresenceOf(platform::Status(value.error()));
}

// A DWORD's recorded data: plain decimal (a negative number as its two's
// complement) or "&H" and hexadecimal digits.
std::uint32_t DwordOf(const std::string& data) {
  std::string trimmed = text::TrimBlanks(data);
  if (trimmed.size() >= 2 && trimmed[0] == '&' && (trimmed[1] == 'H' || trimmed[1] == 'h')) {
    return static_cast<std::uint32_t>(std::strtoul(trimmed.c_str() + 2, nullptr, 16));
  }
  return static_cast<std::uint32_t>(std::strtoll(trimmed.c_str(), nullptr, 10));
}

Outcome DeleteKey(Run& run, const std::string& written) {
  RegistryLocation key = SplitRegistryRoot(run, written);
  if (key.path.empty()) return Outcome::Done;
  Presence before = KeyPresence(run, key.root, key.path);
  if (before == Presence::Gone) return Outcome::Done;
  if (before == Presence::Unreachable) return Outcome::Failed;
  if (DeleteRegistryKey(run, key.root, text::FolderOf(key.path), text::FileNameOf(key.path))) {
    return Outcome::Done;
  }
  if (KeyPresence(run, key.root, key.path) == Presence::Gone) return Outcome::Done;
  auto subKeys =
      run.machine.registry().ListSubKeys(key.root, key.path, run.state.RegistryReadAccess);
  return subKeys && !subKeys->empty() ? Outcome::HasSubKeys : Outcome::Failed;
}

Outcome CreateKey(Run& run, const std::string& written) {
  RegistryLocation key = SplitRegistryRoot(run, written);
  if (KeyPresence(run, key.root, key.path) == Presence::There) return Outcome::Done;
  return CreateRegistryKey(run, key.root, key.path) ? Outcome::Done : Outcome::Failed;
}

Outcome DeleteValue(Run& run, const DeleteValueEntry& entry) {
  RegistryLocation key = SplitRegistryRoot(run, entry.Key);
  Presence before = ValuePresence(run, key.root, key.path, entry.ValueName);
  if (before != Presence::There) return before == Presence::Gone ? Outcome::Done : Outcome::Failed;
  if (DeleteRegistryValue(run, key.root, key.path, entry.ValueName)) return Outcome::Done;
  return ValuePresence(run, key.root, key.path, entry.ValueName) == Presence::Gone
             ? Outcome::Done
             : Outcome::Failed;
}

// Puts a value back as recorded: its key is re-created when it went too.
Outcome SetValue(Run& run, const SetKeyValueEntry& entry) {
  RegistryLocation key = SplitRegistryRoot(run, entry.Key);
  RegistryData data = entry.Data;
  if (entry.Type == "DWORD") {
    data = DwordOf(entry.Data);
  } else if (entry.Type != "STRING") {
    return Outcome::Failed;
  }
  if (KeyPresence(run, key.root, key.path) != Presence::There &&
      !CreateRegistryKey(run, key.root, key.path)) {
    return Outcome::Failed;
  }
  return WriteRegistryValue(run, key.root, key.path, entry.ValueName, data) ? Outcome::Done
                                                                            : Outcome::Failed;
}

// The view a statement belongs to: the Add/Remove Programs entry lies in the
// installation's view, the other statements in the statement view.
void ChooseView(Run& run, const std::string& keyText, bool deletesKey) {
  if (deletesKey && IsArpKey(SplitRegistryRoot(run, keyText))) {
    UseInstallRegistryView(run);
  } else {
    UseRegistryStatementView(run);
  }
}

}  // namespace

bool UndoRegistryStatements(Run& run, const std::vector<std::string>& statements, int mode64) {
  RunState& state = run.state;
  state.settings.program.InstallAs64Bit = mode64 == 1 || mode64 == 2;
  state.settings.program.ProcessRegistryAs64Bit = mode64 == 1;
  bool undone = true;
  std::vector<std::string> keysWithSubKeys;

  for (auto line = statements.rbegin(); line != statements.rend(); ++line) {
    RegistryLineStatements read;
    try {
      read = ReadRegistryLine(*line);
    } catch (const ParserError&) {
      undone = false;
      continue;
    }
    // One line may name several keywords; their inverses run in reverse too.
    if (read.setKeyValue) {
      ChooseView(run, read.setKeyValue->Key, false);
      undone = SetValue(run, *read.setKeyValue) == Outcome::Done && undone;
    }
    if (read.createKey) {
      ChooseView(run, *read.createKey, false);
      undone = CreateKey(run, *read.createKey) == Outcome::Done && undone;
    }
    if (read.deleteKey) {
      ChooseView(run, *read.deleteKey, true);
      Outcome outcome = DeleteKey(run, *read.deleteKey);
      if (outcome == Outcome::HasSubKeys) keysWithSubKeys.push_back(*read.deleteKey);
      undone = outcome != Outcome::Failed && undone;
    }
    if (read.deleteValue) {
      ChooseView(run, read.deleteValue->Key, false);
      undone = DeleteValue(run, *read.deleteValue) == Outcome::Done && undone;
    }
  }
  // An author's statement later in the file may have removed the sub-keys
  // that held a created key back: one more try, in the same order.
  for (const std::string& written : keysWithSubKeys) {
    ChooseView(run, written, true);
    undone = DeleteKey(run, written) != Outcome::Failed && undone;
  }
  UseDefaultRegistryView(run);
  return undone;
}

int RegistryMode64(const RunState& state) {
  if (!state.settings.program.InstallAs64Bit || !state.facts.Is64BitWindows) return 0;
  return state.settings.program.ProcessRegistryAs64Bit ? 1 : 2;
}

}  // namespace zeb
