#include "engine/execution_level.h"

#include <array>
#include <string_view>

#include "base/text_rules.h"
#include "core/log_file.h"
#include "engine/finish_sequence.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/processes.h"

namespace zeb {
namespace {

constexpr std::string_view kLevelAttribute = "REQUESTEDEXECUTIONLEVEL";
constexpr std::size_t kLargestManifest = 64000;

struct Level {
  std::string_view upper;
  const char* name;
};
constexpr std::array<Level, 3> kLevels = {{{"ASINVOKER", "asInvoker"},
                                           {"HIGHESTAVAILABLE", "highestAvailable"},
                                           {"REQUIREADMINISTRATOR", "requireAdministrator"}}};

// The level named between "requestedExecutionLevel" and the ">" after it.
// An external manifest's first match counts; in a program's resource the
// last of the three that occurs does.
std::string LevelIn(const std::string& manifest, bool lastWins) {
  const std::string upper = text::UpperCase(manifest);
  const std::size_t attribute = upper.find(kLevelAttribute);
  if (attribute == std::string::npos) return "";
  const std::size_t close = upper.find('>', attribute);
  if (close == std::string::npos) return "";
  const std::string_view span = std::string_view(upper).substr(attribute, close - attribute);
  std::string found;
  for (const Level& level : kLevels) {
    if (span.find(level.upper) == std::string_view::npos) continue;
    found = level.name;
    if (!lastWins) break;
  }
  return found;
}

}  // namespace

bool AsksForAdministrator(const std::string& level) {
  return text::UpperCase(level) == "REQUIREADMINISTRATOR" ||
         text::UpperCase(level) == "HIGHESTAVAILABLE";
}

std::string GetRequestedExecutionLevel(Run& run, const std::string& programPath) {
  platform::Result<std::string> external = run.machine.files().ReadFile(programPath + ".manifest");
  if (external) {
    std::string level = LevelIn(*external, false);
    if (!level.empty()) return level;
  }
  platform::Result<std::string> resource = run.machine.processes().ReadManifest(programPath);
  if (!resource || resource->empty() || resource->size() > kLargestManifest) return "";
  return LevelIn(*resource, true);
}

ExecutionLevelCheck CheckOpenProgramExecutionLevel(Run& run) {
  ExecutionLevelCheck check;
  const std::string& command = run.state.settings.miscellaneous.OpenProgramCommand;
  if (command.empty()) return check;
  check.checked = true;
  check.level = GetRequestedExecutionLevel(run, SplitProgramCommand(command).program);
  run.state.OpenProgramExecutionLevel = check.level;
  bool& elevated = run.state.settings.requirements.RequireElevatedAdmin;
  if (!elevated && AsksForAdministrator(check.level)) {
    elevated = true;
    check.switchedOn = true;
  }
  return check;
}

void LogOpenProgramExecutionLevel(Run& run, const ExecutionLevelCheck& check) {
  if (!check.checked) return;
  const std::string detected = " - OpenProgram's detected requestedExecutionLevel: ";
  if (!check.level.empty()) {
    WriteTimedLogLine(run, detected + check.level);
  } else {
    WriteTimedLogLine(run, detected + "None detected");
    WriteLogLine(run, "");
    WriteTimedLogLine(
        run,
        " - WARNING: The lack of a requestedExecutionLevel in a manifest signifies that your "
        "program may not be fully Windows Vista-aware and thus may not operate as expected on "
        "Vista (or greater OS). It should install fine, but you may want to make sure your program "
        "operates as you expect it to on Vista.");
    WriteLogLine(run, "");
  }
  if (check.switchedOn) {
    WriteTimedLogLine(run,
                      " - Because the requestedExecutionLevel specifies needing admin or "
                      "highestavailable, the program has been changed to be run as an elevated "
                      "admin");
  }
}

}  // namespace zeb
