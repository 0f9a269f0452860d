// FILE: a file that must exist, optionally with a version:
//
//   entry    = path [ op version ]
//   op       = ">=" | "=>"  (at least)  | "<=" | "=<" (at most)
//            | "!=" (not equal)         | "="  (equal; only without the others)
//   path     may hold "<SYSTEMFOLDER32BIT>" or "<SYSTEMFOLDER64BIT>", and one
//            "*needle*" pattern: the last file of the folder whose name holds
//            the needle is the one checked
//
// A path in the System folder names one of its two sides on 64-bit Windows:
// the 32-bit one (SysWOW64) while file-system redirection is on, the 64-bit
// one while it is off. The check switches redirection for the side it needs
// and back afterwards; with SYSFOLDERMODE:1 a file missing on one side is
// looked for on the other.
#include <optional>
#include <string>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "engine/prerequisite_checks.h"
#include "engine/system_files.h"
#include "platform/files.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

enum class Operator { None, Equal, AtLeast, AtMost, NotEqual };

struct FileEntry {
  std::string path;
  Operator op = Operator::None;
  std::string version;
};

FileEntry SplitEntry(const std::string& entry) {
  struct Token {
    const char* text;
    Operator op;
  };
  constexpr Token kTokens[] = {{">=", Operator::AtLeast},
                               {"=>", Operator::AtLeast},
                               {"<=", Operator::AtMost},
                               {"=<", Operator::AtMost},
                               {"!=", Operator::NotEqual}};
  FileEntry split{entry, Operator::None, ""};
  std::size_t at = std::string::npos;
  std::size_t length = 2;
  for (const Token& token : kTokens) {
    if (std::size_t found = entry.find(token.text); found != std::string::npos) {
      split.op = token.op;
      at = found;
    }
  }
  if (split.op == Operator::None) {
    at = entry.find('=');
    length = 1;
    if (at != std::string::npos) split.op = Operator::Equal;
  }
  if (split.op != Operator::None) {
    split.path = entry.substr(0, at);
    split.version = text::TrimBlanks(entry.substr(at + length));
  }
  split.path = text::TrimBlanks(split.path);
  return split;
}

enum class Side { Bits32, Bits64 };

// Replaces every occurrence of `tag` (any case) by `with`.
std::string ReplaceTag(std::string path, std::string_view tag, const std::string& with) {
  for (std::size_t at = text::FindIgnoringCase(path, tag); at != std::string::npos;
       at = text::FindIgnoringCase(path, tag)) {
    path.replace(at, tag.size(), with);
  }
  return path;
}

// The pattern "folder\*needle*tail": the last file matching folder\*tail
// whose name holds the needle; the path as it is without a match.
std::string ResolvePattern(Run& run, const std::string& path) {
  const std::size_t first = path.find('*');
  if (first == std::string::npos) return path;
  const std::size_t second = path.find('*', first + 1);
  if (second == std::string::npos) return path;
  const std::string folder = path.substr(0, first);
  const std::string needle = text::UpperCase(path.substr(first + 1, second - first - 1));
  const std::string tail = path.substr(second + 1);
  auto listed = run.machine.files().FindFiles(folder + "*" + tail);
  if (!listed) return path;
  std::optional<std::string> chosen;
  for (const platform::DirectoryEntry& entry : *listed) {
    if (entry.attributes & platform::attributes::Directory) continue;
    if (text::UpperCase(entry.name).find(needle) != std::string::npos) chosen = entry.name;
  }
  return chosen ? folder + *chosen : path;
}

// The path as the log shows it: on 64-bit Windows the System folder of the
// 32-bit side is shown as SysWOW64.
std::string ShownPath(const Run& run, const std::string& path, bool systemCheck, Side side) {
  const ComputerFacts& facts = run.state.facts;
  if (!systemCheck || !facts.Is64BitWindows || side != Side::Bits32) return path;
  if (!text::UpperCase(path).starts_with(text::UpperCase(facts.SystemFolder))) return path;
  return facts.SystemWow64Folder + path.substr(facts.SystemFolder.size());
}

bool Passes(Operator op, std::int16_t comparison) {
  switch (op) {
    case Operator::Equal:
      return comparison == -1;
    case Operator::AtLeast:
      return comparison == -1 || comparison == 1;
    case Operator::AtMost:
      return comparison == -1 || comparison == 0;
    case Operator::NotEqual:
      return comparison != -1;
    case Operator::None:
      break;
  }
  return true;
}

std::string Requirement(Operator op, bool passed) {
  const std::string joint = passed ? "' and needed to " : "' but needed to ";
  switch (op) {
    case Operator::AtLeast:
      return joint + "have a version of at least '";
    case Operator::AtMost:
      return joint + "have a version of less than or equal to '";
    case Operator::NotEqual:
      return joint + "NOT have a version of '";
    default:
      return joint + "have a version of '";
  }
}

CheckOutcome TestFile(Run& run, const FileEntry& entry, const std::string& path,
                      const std::string& shown, CheckLogWriter& log) {
  if (!FileExists(run, path)) {
    log.Line("Failed file check on '" + shown + "'. File could not be found / does not exist.");
    return CheckOutcome::Failed;
  }
  if (entry.op == Operator::None) {
    log.Line("Successful file check on '" + shown + "'. The file did exist.");
    return CheckOutcome::Passed;
  }
  const FileVersion version = ReadFileVersion(run, path);
  if (!version.success) {
    log.Line("Failed file check on '" + shown + "'. Could not get the file's version info.");
    return CheckOutcome::Failed;
  }
  const std::string found = VersionText(version);
  const bool passed = Passes(entry.op, CompareVersions(run, found, entry.version, true));
  log.Line(std::string(passed ? "Successful" : "Failed") + " file check on '" + shown +
           "'. Its reported version was '" + found + Requirement(entry.op, passed) + entry.version +
           "'");
  return passed ? CheckOutcome::Passed : CheckOutcome::Failed;
}

// Switching file-system redirection for one attempt, and back after it.
class RedirectionSwitch {
 public:
  RedirectionSwitch(Run& run, CheckLogWriter& log, bool fatal)
      : run_(run), log_(log), fatal_(fatal) {}

  // Redirection on: the System folder leads to its 32-bit side.
  void SwitchOn() {
    if (run_.machine.files().RevertWow64FsRedirection().ok()) {
      log_.Line("64-bit filesystem redirection is on.");
      switchedOn_ = true;
      return;
    }
    log_.Line("ERROR: 64-bit redirection could not be enabled.");
    if (fatal_) {
      StopForRedirection(run_,
                         "64-bit file system redirection was needed but could not be "
                         "enabled on your computer.");
    }
  }

  void SwitchOff() {
    if (run_.machine.files().DisableWow64FsRedirection().ok()) {
      log_.Line("64-bit filesystem redirection is off.");
      switchedOff_ = true;
      return;
    }
    log_.Line("ERROR: 64-bit redirection could not be disabled.");
    if (fatal_) {
      StopForRedirection(run_,
                         "64-bit file system redirection could not be disabled on your "
                         "computer.");
    }
  }

  // Puts redirection back as it was before the attempt.
  void Restore() {
    platform::FileSystem& files = run_.machine.files();
    if (switchedOn_) {
      switchedOn_ = false;
      if (files.DisableWow64FsRedirection().ok()) {
        log_.Line("64-bit filesystem redirection is off.");
      } else {
        log_.Line("ERROR: 64-bit filesystem redirection could not be re-disabled.");
        if (fatal_) {
          StopForRedirection(run_,
                             "64-bit file system redirection could not be re-disabled on "
                             "your computer.");
        }
      }
    }
    if (switchedOff_) {
      switchedOff_ = false;
      if (files.RevertWow64FsRedirection().ok()) {
        log_.Line("64-bit filesystem redirection is on.");
      } else {
        log_.Line("ERROR: 64-bit filesystem redirection could not be re-enabled.");
        if (fatal_) {
          StopForRedirection(run_,
                             "64-bit file system redirection could not be re-enabled on "
                             "your computer.");
        }
      }
    }
  }

 private:
  Run& run_;
  CheckLogWriter& log_;
  bool fatal_;
  bool switchedOn_ = false;
  bool switchedOff_ = false;
};

}  // namespace

CheckOutcome CheckPrerequisiteFile(Run& run, const CustomPrerequisite& prerequisite,
                                   const std::string& rawEntry, CheckLogWriter& log) {
  const ComputerFacts& facts = run.state.facts;
  const bool is64 = facts.Is64BitWindows;
  const bool mode64 = run.state.settings.program.InstallAs64Bit;
  const FileEntry entry = SplitEntry(rawEntry);
  std::string path = entry.path;
  const std::string upper = text::UpperCase(path);

  // Which side of the System folder the first attempt examines.
  bool systemCheck = true;
  bool tagged32 = false;
  bool tagged64 = false;
  Side side = Side::Bits32;
  if (upper.find("<SYSTEMFOLDER32BIT>") != std::string::npos) {
    tagged32 = true;
  } else if (upper.find("<SYSTEMFOLDER64BIT>") != std::string::npos) {
    tagged64 = true;
    side = Side::Bits64;
  } else if (upper.find("<SYSTEMFOLDER>") != std::string::npos ||
             (!facts.SystemFolder.empty() &&
              upper.find(text::UpperCase(facts.SystemFolder)) != std::string::npos)) {
    side = mode64 && is64 ? Side::Bits64 : Side::Bits32;
    log.Line(std::string(side == Side::Bits64 ? "64" : "32") +
             "-bit system folder will be used. (Line: " + path + ")");
    path = ReplaceTag(path, "<SYSTEMFOLDER>", facts.SystemFolder);
  } else {
    systemCheck = false;
  }
  if (is64) {
    log.Line(mode64 ? "64-bit filesystem redirection is off."
                    : "64-bit filesystem redirection is on.");
  }

  RedirectionSwitch first(run, log, true);
  if (tagged32) {
    log.Line("32-bit system folder will be used. (Line: " + path + ")");
    path = ReplaceTag(path, "<SYSTEMFOLDER32BIT>", facts.SystemFolder);
    if (mode64 && is64) first.SwitchOn();
  }
  if (tagged64) {
    log.Line("64-bit system folder will be used. (Line: " + path + ")");
    if (!is64) {
      if (prerequisite.SysFolderMode != 1) {
        log.Line(
            "This is a 32-bit OS which does not have a 64-bit system folder. This file "
            "condition will be ignored.");
        return CheckOutcome::Skipped;
      }
      log.Line(
          "This is a 32-bit OS which does not have a 64-bit system folder, but the 32-bit "
          "folder will be used to test this condition instead.");
      side = Side::Bits32;
    }
    path = ReplaceTag(path, "<SYSTEMFOLDER64BIT>", facts.SystemFolder);
    if (is64 && !mode64) first.SwitchOff();
  }

  const std::string unresolved = path;
  const std::string found = ResolvePattern(run, unresolved);
  CheckOutcome outcome = TestFile(run, entry, found, ShownPath(run, found, systemCheck, side), log);
  first.Restore();

  const bool retry = systemCheck && is64 && prerequisite.SysFolderMode == 1;
  if (!retry || outcome != CheckOutcome::Failed) return outcome;
  RedirectionSwitch second(run, log, false);
  if (side == Side::Bits32) {
    log.Line("Attempting re-try of file condition in 64-bit system folder.");
    if (!mode64) second.SwitchOff();
    side = Side::Bits64;
  } else {
    log.Line("Attempting re-try of file condition in 32-bit system folder.");
    if (mode64) second.SwitchOn();
    side = Side::Bits32;
  }
  const std::string again = ResolvePattern(run, unresolved);
  outcome = TestFile(run, entry, again, ShownPath(run, again, systemCheck, side), log);
  second.Restore();
  return outcome;
}

}  // namespace zeb
