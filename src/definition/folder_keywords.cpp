#include "definition/folder_keywords.h"

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_control.h"
#include "core/run_time_error.h"
#include "definition/folder_writable.h"
#include "definition/keyword_replacement.h"
#include "definition/special_folder_fallbacks.h"
#include "definition/system_folders.h"

namespace zeb {
namespace {

constexpr std::string_view kTokenStart = "<&H";

// The number a token such as "&H1A" is written as, read the way a
// hexadecimal literal is: the hexadecimal digits after "&H" up to the first
// other character ("&H" alone is 0). Too many digits give -1, which names
// no folder.
int TokenIdentifier(std::string_view upperCaseToken) {
  long long value = 0;
  for (char c : upperCaseToken.substr(2)) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) break;
    value = value * 16 + digit;
    if (value > 0x7FFFFFFF) return -1;
  }
  return static_cast<int>(value);
}

bool InstallsAsOrdinaryUser(const RunState& state) {
  return state.settings.requirements.AllowNonAdmin && !state.facts.IsAdmin;
}

// The folder a token names, or "<FOLDERNOTFOUND>".
std::string TokenFolder(Run& run, std::string_view upperCaseToken, bool linkLine) {
  const RunState& state = run.state;
  int identifier = TokenIdentifier(upperCaseToken);
  if (InstallsAsOrdinaryUser(state) && linkLine) {
    identifier = PerUserIdentifier(upperCaseToken).value_or(identifier);
  }
  // Program Files and Common Files are the folders the installation goes
  // to, found before any lookup: the shell would answer a 32-bit program
  // with the x86 ones, also for a 64-bit installation.
  if (upperCaseToken == "&H26" && !state.ProgramFilesFolder.empty()) return state.ProgramFilesFolder;
  if (upperCaseToken == "&H2B" && !state.CommonFilesFolder.empty()) return state.CommonFilesFolder;
  std::string folder = GetSpecialFolder(run, identifier, FolderOwner::ClassicWindow);
  if (!folder.empty()) return folder;
  folder = SpecialFolderFallback(run, identifier);
  if (text::TrimBlanks(folder).empty() || !FolderExists(run, folder)) return kFolderNotFound;
  return folder;
}

void ExpandSpecialFolders(Run& run, std::string& line) {
  RunState& state = run.state;
  const bool linkLine = text::ContainsIgnoringCase(line, "<LOCATION>");
  std::size_t searchFrom = 0;  // see ReplaceKeyword: a folder holding "<&H" is passed over
  for (;;) {
    std::size_t found = text::FindIgnoringCase(std::string_view(line).substr(searchFrom), kTokenStart);
    if (found == std::string::npos) return;
    std::size_t start = searchFrom + found;
    std::size_t end = line.find('>', start);
    if (end == std::string::npos) {
      throw RunTimeError{error_number::InvalidProcedureCall, "Invalid procedure call or argument"};
    }
    std::string token = text::UpperCase(line.substr(start + 1, end - start - 1));
    std::string folder = TokenFolder(run, token, linkLine);
    line.replace(start, end - start + 1, folder);
    if (text::ContainsIgnoringCase(folder, kTokenStart)) searchFrom = start + folder.size();
    if (InstallsAsOrdinaryUser(state) && !FolderIsWritable(run, folder)) {
      state.NeedsAdminFolders = true;
    }
  }
}

void ExpandLine(Run& run, std::string& line) {
  RunState& state = run.state;
  if (ReplaceKeyword(line, "<WINDOWSFOLDER>", state.facts.WindowsFolder) > 0)
    state.NeedsAdminFolders = true;
  if (ReplaceKeyword(line, "<SYSTEMFOLDER>", state.facts.SystemFolder) > 0)
    state.NeedsAdminFolders = true;

  const std::string drive = state.facts.WindowsFolder.substr(0, 1) + ":";
  ReplaceKeyword(line, "<ROOTDRIVE>", [&](std::string_view after) {
    if (InstallsAsOrdinaryUser(state) && !FolderIsWritable(run, drive + "\\")) {
      state.NeedsAdminFolders = true;
    }
    return after.empty() ? drive + "\\" : drive;
  });

  ExpandSpecialFolders(run, line);
}

void StopWithFolderError(Run& run) {
  if (run.state.SilentLevel == 2) {
    WriteReturnError(run, "An error occurred while working with the folders on your computer "
                          "(correctfolders error).");
  } else {
    ShowNotice(run, "Setup Error: An error occurred while working with the folders on your "
                    "computer.  If you are using Win95/98, please try this program again on a "
                    "newer version of Windows.  If you are using Win2000, XP, or greater, make "
                    "sure you have Administrator rights.");
  }
  EndSetupRun(run);
}

}  // namespace

void ExpandFolderKeywords(Run& run) {
  run.state.NeedsAdminFolders = false;
  try {
    for (int n = 1; n <= run.definition.LineCount; ++n) {
      ExpandLine(run, run.definition.Lines[static_cast<std::size_t>(n)]);
    }
  } catch (const RunTimeError&) {
    StopWithFolderError(run);
  }
}

}  // namespace zeb
