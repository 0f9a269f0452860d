#include "uninstaller/restart_registration.h"

#include <string_view>

#include "base/text_rules.h"
#include "engine/file_removal.h"
#include "engine/registration.h"
#include "engine/text_file_lines.h"
#include "uninstaller/undo_files.h"

namespace zeb::uninstaller {

bool RegisterListedSystemFiles(Run& run, const std::string& programFolder) {
  constexpr std::string_view k64BitMark = "<64BIT>";
  const std::string list = programFolder + "\\" + kRegistrationListName;
  auto lines = ReadTextFileLines(run, list);
  if (!lines) return false;
  bool registered = true;
  for (const std::string& raw : *lines) {
    std::string line = text::TrimBlanks(raw);
    if (line.empty()) continue;
    if (text::FindIgnoringCase(line, k64BitMark) == 0) {
      const std::string path = text::TrimBlanks(std::string_view(line).substr(k64BitMark.size()));
      if (!run.state.facts.Is64BitWindows) {
        registered = false;
        continue;
      }
      // The 64-bit regsvr32 and library are only seen with redirection off.
      UseFileView(run, true);
      registered = RegisterServer64(run, run.state.facts.SystemFolder, path, false) && registered;
      UseFileView(run, false);
    } else {
      registered = RegisterServer32(run, line, false) && registered;
    }
  }
  (void)DeleteAnyFile(run, list);
  return registered;
}

}  // namespace zeb::uninstaller
