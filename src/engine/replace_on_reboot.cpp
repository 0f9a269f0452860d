#include "engine/replace_on_reboot.h"

#include "core/run_time_error.h"

namespace zeb {
namespace {

constexpr std::int32_t kNtPlatform = 2;  // OsPlatform of the NT family

std::string ShortForm(Run& run, const std::string& path) {
  if (path.empty()) return path;
  return run.machine.files().GetShortPathName(path).value_or(path);
}

// WinInit.ini: the text kept up to its first NUL, ended with CR LF, and the
// new line "target=source" ("NUL=source" for a deletion) appended.
void AddWinInitRename(Run& run, const std::string& windowsFolder, const std::string& source,
                      const std::string& target) {
  platform::FileSystem& files = run.machine.files();
  std::string path = windowsFolder + "\\WinInit.ini";
  std::string line = run.machine.locale().Utf8ToAnsi((target.empty() ? "NUL" : target) + "=" +
                                                     source) + "\r\n";
  std::string text;
  if (platform::Result<std::string> existing = files.ReadFile(path)) {
    text = existing->substr(0, existing->find('\0'));
    if (!text.ends_with("\r\n")) text += "\r\n";
  } else {
    text = "[Rename]\r\n";
  }
  ThrowIfFailed(files.WriteFile(path, text + line));
}

}  // namespace

void ReplaceOnReboot(Run& run, std::int32_t platformId, const std::string& windowsFolder,
                     const std::string& source, const std::string& target) {
  std::string shortSource = ShortForm(run, source);
  std::string shortTarget = ShortForm(run, target);
  if (platformId == kNtPlatform) {
    ThrowIfFailed(run.machine.files().MoveFileAtRestart(shortSource, shortTarget));
  } else {
    AddWinInitRename(run, windowsFolder, shortSource, shortTarget);
  }
}

}  // namespace zeb
