// The registry statements of the earlier installation that an upgrade keeps
// for its own uninstaller, when the earlier uninstaller is told to leave
// them (UPGRADELEAVEOLDREGISTRY:).
#include <string>
#include <vector>

#include "base/text_rules.h"
#include "core/run_time_error.h"
#include "engine/text_file_lines.h"
#include "engine/upgrade_files.h"
#include "platform/files.h"

namespace zeb {
namespace {

// Statements that would remove the new installation's own Add/Remove
// Programs entry.
bool DeletesArpEntry(const std::string& line) {
  const std::string upper = text::UpperCase(line);
  return upper.find(
             "DELETEKEY:HKEY_CURRENT_"
             "USER\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\UNINSTALL") !=
             std::string::npos ||
         upper.find(
             "DELETEKEY:HKEY_LOCAL_MACHINE\\SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\"
             "UNINSTALL") != std::string::npos;
}

}  // namespace

std::optional<RunTimeError> CollectOldRegistryLines(Run& run, const std::string& earlierFile) {
  platform::Result<std::string> bytes = run.machine.files().ReadFile(earlierFile);
  if (!bytes) return RunTimeErrorFrom(bytes.error());
  std::vector<std::string>& kept = run.state.OldRegistryLines;
  kept.clear();
  bool collecting = false;
  for (const std::string& line : SplitTextLines(run.machine.locale().AnsiToUtf8(*bytes))) {
    const std::string upper = text::UpperCase(line);
    if (upper.find("</REGISTRY>") != std::string::npos) {
      collecting = false;
    } else if (upper.find("<REGISTRY>") != std::string::npos) {
      collecting = true;
    } else if (collecting && !DeletesArpEntry(line)) {
      kept.push_back(line);
    }
  }
  return std::nullopt;
}

}  // namespace zeb
