// A patch makes the uninstaller of the program it patches remove the patch
// first: the patch's uninstaller command goes into the <RUNPROGRAMS> section
// of the patched program's uninstall definition file.
#include <string>
#include <vector>

#include "base/text_rules.h"
#include "core/file_attributes.h"
#include "core/log_file.h"
#include "core/run_time_error.h"
#include "engine/text_file_lines.h"
#include "engine/uninstaller_contract.h"
#include "engine/upgrade_files.h"
#include "platform/files.h"

namespace zeb {
namespace {

constexpr std::uint32_t kHiddenReadOnly =
    platform::attributes::Hidden | platform::attributes::ReadOnly;

std::string AmendedText(const std::vector<std::string>& lines, const std::string& command) {
  std::string amended;
  bool runSectionSeen = false;
  for (const std::string& line : lines) {
    const std::string upper = text::UpperCase(line);
    if (!runSectionSeen && upper.find("*****END") != std::string::npos) {
      amended += "<RUNPROGRAMS>\r\n" + command + "\r\n</RUNPROGRAMS>\r\n\r\n";
      runSectionSeen = true;
    }
    amended += line + "\r\n";
    if (upper.find("<RUNPROGRAMS>") != std::string::npos) {
      amended += command + "\r\n";
      runSectionSeen = true;
    }
  }
  return amended;
}

}  // namespace

std::optional<RunTimeError> AmendPatchedUninstallFile(Run& run, const std::string& file) {
  const RunState& state = run.state;
  platform::FileSystem& files = run.machine.files();
  WriteTimedLogLine(run, " - BEGIN Modifying uninstall settings file for program we are patching");
  platform::Result<std::string> bytes = files.ReadFile(file);
  if (!bytes) return RunTimeErrorFrom(bytes.error());
  const std::string uninstaller =
      state.UninstallerFileName.empty() ? state.FoundUninstaller : state.UninstallerTarget;
  const std::string command = PatchChainingCommand(uninstaller, state.UninstallDefinitionPath);
  const std::string amended =
      AmendedText(SplitTextLines(run.machine.locale().AnsiToUtf8(*bytes)), command);

  // Written beside it first, then copied over it in one step, so that a
  // failure leaves the file as it was.
  const std::string temporary = run.destination.ProgramPath + "\\untemp.dat";
  if (platform::Status written =
          files.WriteFile(temporary, run.machine.locale().Utf8ToAnsi(amended));
      !written) {
    return RunTimeErrorFrom(written.error());
  }
  const platform::Result<std::uint32_t> attributes = files.GetAttributes(file);
  (void)files.SetAttributes(file, platform::attributes::Normal);
  platform::Status copied = files.CopyFile(temporary, file, false);
  const std::uint32_t restored = attributes ? *attributes : kHiddenReadOnly;
  if (!files.SetAttributes(file, restored)) (void)files.SetAttributes(file, kHiddenReadOnly);
  (void)files.DeleteFile(temporary);
  if (!copied) return RunTimeErrorFrom(copied.error());
  WriteTimedLogLine(run, " - END Modifying uninstall settings file for program we are patching");
  return std::nullopt;
}

}  // namespace zeb
