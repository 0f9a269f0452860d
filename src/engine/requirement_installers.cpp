// Installing a missing requirement from the dialog: the package's own
// installers or the internet updater, then the prerequisite evaluated
// again; and the download page, which always ends the run.
#include <string>
#include <vector>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_control.h"
#include "core/run_folder.h"
#include "engine/custom_prerequisites.h"
#include "engine/missing_requirements.h"
#include "engine/program_command_line.h"
#include "engine/quoted_path.h"
#include "engine/run_and_wait.h"
#include "engine/text_file_lines.h"
#include "platform/shell.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

bool IsEnglish(const Run& run) { return run.state.LanguageBase == 100; }

// The installers run one after the other; the last one's start decides.
// Its command as resolved, or nothing when it could not be started.
bool RunInstallers(Run& run, std::string& last) {
  const std::string& setupFolder = run.destination.InitCurrentDir;
  bool started = false;
  for (std::string entry : RunFileEntries(run.requirement.RequirementRunFile)) {
    ResolveQuotedCommand(run, entry, setupFolder);
    started = RunAndWait(run, entry);
    RestoreSetupFolder(run, setupFolder);
    last = entry;
  }
  return started;
}

bool StillMissing(Run& run) {
  return EvaluateCustomPrerequisites(run, run.requirement.RequirementNumber) == -1;
}

// The component is still missing: the message, then the download page when
// the computer is online.
[[noreturn]] void GiveUp(Run& run, const std::string& message) {
  ShowNotice(run, message);
  if (GetConnectionState(run).online) OpenRequirementPage(run);
  AbandonMissingRequirement(run, exit_code::Refused);
}

}  // namespace

std::vector<std::string> RunFileEntries(const std::string& list) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  const std::string upper = text::UpperCase(list);
  for (std::size_t at = upper.find("<RUN>");; at = upper.find("<RUN>", start)) {
    entries.push_back(text::TrimBlanks(list.substr(start, at - start)));
    if (at == std::string::npos) break;
    start = at + 5;
  }
  return entries;
}

std::string InternetUpdaterPath(Run& run) { return RunFolder(run) + "\\ROZOZ.exe"; }

std::string UpdaterCommandLine(Run& run) {
  const MissingRequirement& offer = run.requirement;
  const bool chain = text::UpperCase(offer.RequirementIUName).find("/DL:") != std::string::npos;
  return QuotedPath(InternetUpdaterPath(run)) + " /URL:" + offer.RequirementIUFile +
         (chain ? " /RMODE /DL:" : " /DL:") + offer.RequirementIUName;
}

std::int16_t SettleRequirementDownload(Run& run, std::int16_t download,
                                       const ConnectionReport& connection) {
  const bool updater =
      !run.requirement.RequirementIUFile.empty() && FileExists(run, InternetUpdaterPath(run));
  if (download == 3 && (!updater || !connection.online)) return 2;
  if (download == 1) return updater && connection.online && connection.kind == "LAN" ? 3 : 2;
  return download;
}

bool InstallMissingRequirement(Run& run) {
  MissingRequirement& offer = run.requirement;
  if (offer.RequirementDownload == 4) {
    std::string last;
    if (!RunInstallers(run, last)) {
      ShowNotice(run, "Error: The installation program " + last +
                          " could not be started. The component was not installed and thus this "
                          "program can not be installed.");
      AbandonMissingRequirement(run, exit_code::Refused);
    }
    if (!StillMissing(run)) return true;
    GiveUp(run, IsEnglish(run) ? "ERROR: For some reason, the installation did not succeed or "
                                 "there is some other problem.  Installation will now end."
                               : LoadText(run, 80));
  }
  const std::string returnFile = run.state.facts.TempFolder + "\\" + kUpdaterReturnFile;
  (void)run.machine.files().DeleteFile(returnFile);
  if (!RunAndWait(run, UpdaterCommandLine(run))) {
    ShowNotice(run, IsEnglish(run) ? "Error: Could not run the downloader.  You must manually "
                                     "download and install this component."
                                   : LoadText(run, 80));
    OpenRequirementPage(run);
  }
  if (StillMissing(run)) {
    // The updater's reason, when it left one, is shown and logged too.
    std::string reason;
    if (auto lines = ReadTextFileLines(run, returnFile); lines && !lines->empty()) {
      reason = lines->front();
      (void)run.machine.files().DeleteFile(returnFile);
    }
    run.requirement.AbandonReason = reason;
    GiveUp(run, reason.empty() ? LoadText(run, 80) : LoadText(run, 80) + "\r\n\r\n" + reason);
  }
  ShowNotice(run, LoadText(run, 79));
  return true;
}

void OpenRequirementWebpage(Run& run) {
  const MissingRequirement& offer = run.requirement;
  const RunState& state = run.state;
  const std::string address = state.facts.Is64BitWindows && !offer.RequirementWebpage64.empty()
                                  ? offer.RequirementWebpage64
                                  : offer.RequirementWebpage;
  // Only a web address is handed on, so the value can never start a program.
  if (IsWebAddress(text::TrimBlanks(address))) {
    bool opened = false;
    if (text::UpperCase(offer.RequirementProgram).find("FLASH") != std::string::npos) {
      const std::string folder = state.ProgramFilesFolder + "\\Internet Explorer";
      const std::string browser =
          FolderExists(run, folder) ? folder + "\\IExplore.exe" : std::string("IExplore.exe");
      auto result = run.machine.shell().Execute("Open", browser, text::TrimBlanks(address), "",
                                                platform::show_command::Normal);
      opened = result && *result > 32;
    }
    if (!opened) OpenUrlInBrowser(run, address, state.facts.TempFolder, 0);
  }
}

void OpenRequirementPage(Run& run) {
  OpenRequirementWebpage(run);
  AbandonMissingRequirement(run, exit_code::Refused);
}

}  // namespace zeb
