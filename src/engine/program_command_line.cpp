#include "engine/program_command_line.h"

#include "base/text_rules.h"
#include "engine/quoted_path.h"
#include "engine/run_and_wait.h"

namespace zeb {

void ResolveQuotedCommand(Run& run, std::string& command, const std::string& setupFolder) {
  command = text::TrimBlanks(command);
  ResolveProgramCommand(run, command, setupFolder);
  if (command.empty() || command.starts_with("\"")) return;
  // Without a program extension the command is a document; it stays as the
  // resolution left it.
  const std::size_t end = EndOfProgramPart(command);
  if (end == std::string::npos) return;
  command = QuotedPath(command.substr(0, end)) + command.substr(end);
}

}  // namespace zeb
