// Making a program command absolute against the setup folder and changing
// into its working folder around the start.
#include "base/text_rules.h"
#include "engine/quoted_path.h"
#include "engine/run_and_wait.h"

namespace zeb {

using text::ContainsIgnoringCase;
using text::FindIgnoringCase;
using text::TrimBlanks;
namespace {

bool IsAbsolute(const std::string& path) {
  return path.starts_with("\\") || (path.size() >= 2 && path[1] == ':');
}

std::string FileNameOf(const std::string& program) {
  std::size_t slash = program.find_last_of('\\');
  return slash == std::string::npos ? program : program.substr(slash + 1);
}

// The folder in front of the file name: the program's first characters up
// to the "\" before the name's first occurrence (when that lies past the
// second character), else the program part itself.
std::string WorkingFolderOf(const std::string& program) {
  std::size_t at = program.find(FileNameOf(program));
  if (at != std::string::npos && at >= 2) return program.substr(0, at - 1);
  return program;
}

}  // namespace

bool NamesExecutable(std::string_view text) {
  for (std::string_view extension : kProgramExtensions) {
    if (ContainsIgnoringCase(text, extension)) return true;
  }
  return false;
}

std::size_t EndOfProgramPart(std::string_view command) {
  const std::string upper = text::UpperCase(command);
  std::size_t best = std::string::npos;
  for (std::string_view extension : kProgramExtensions) {
    for (std::size_t at = upper.find(extension); at != std::string::npos;
         at = upper.find(extension, at + 1)) {
      const std::size_t end = at + extension.size();
      if (end == upper.size() || upper[end] == ' ' || upper[end] == '"') {
        if (end < best) best = end;
        break;
      }
    }
  }
  return best;
}

ResolvedCommand ResolveProgramCommand(Run& run, std::string& command,
                                      const std::string& setupFolder) {
  if (command.empty() || setupFolder.empty()) return {};
  if (command.starts_with("\\") && !command.starts_with("\\\\")) command.erase(0, 1);

  std::string program;
  if (command.starts_with("\"")) {
    // A quoted program: resolve the path inside the quotes, keep the rest.
    std::size_t close = command.find('"', 1);
    if (close == std::string::npos) close = command.size();
    program = command.substr(1, close - 1);
    std::string rest = close < command.size() ? command.substr(close + 1) : "";
    if (!IsAbsolute(program)) program = setupFolder + "\\" + program;
    command = QuotedPath(program) + rest;
  } else {
    if (!IsAbsolute(command)) command = setupFolder + "\\" + command;
    // A program's extension ends the program part; otherwise a three-letter
    // extension followed by a blank does.
    std::size_t dot = command.find('.');
    if (std::size_t end = EndOfProgramPart(command); end != std::string::npos) {
      program = command.substr(0, end);
    } else {
      program = dot != std::string::npos && dot + 4 < command.size() && command[dot + 4] == ' '
                    ? command.substr(0, dot + 4)
                    : command;
    }
    if (NamesExecutable(program) && program.find(' ') != std::string::npos) {
      command = QuotedPath(program) + command.substr(program.size());
    }
  }

  ResolvedCommand resolved;
  resolved.fileName = FileNameOf(program);
  resolved.workingFolder = WorkingFolderOf(program);
  platform::FileSystem& files = run.machine.files();
  (void)files.SetCurrentFolder(setupFolder);
  (void)files.SetCurrentFolder(resolved.workingFolder);
  return resolved;
}

void RestoreSetupFolder(Run& run, const std::string& setupFolder) {
  if (setupFolder.empty()) return;
  (void)run.machine.files().SetCurrentFolder(setupFolder);
}

}  // namespace zeb
