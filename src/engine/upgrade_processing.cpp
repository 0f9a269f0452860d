// Upgrade processing around the file copy. Before it: the earlier version's
// uninstall information read, the files to carry over kept aside, the
// earlier version removed with its own uninstaller and its created folders
// handed on. After it: the kept files in their new places and the external
// upgrade program put first in the run-program list.
#include <string>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/log_file.h"
#include "core/registry_view.h"
#include "core/run_control.h"
#include "engine/file_copy.h"
#include "engine/install_failure.h"
#include "engine/install_journal.h"
#include "engine/installation_driver.h"
#include "engine/progress_steps.h"
#include "engine/registry_primitives.h"
#include "engine/run_and_wait.h"
#include "engine/text_file_lines.h"
#include "engine/uninstall_information.h"
#include "engine/uninstaller_contract.h"
#include "engine/upgrade_files.h"
#include "log/installation_log.h"
#include "platform/files.h"
#include "platform/mutexes.h"
#include "platform/user_interface.h"

namespace zeb {
namespace {

constexpr const char* kUninstallerMutexName = "ZEBUNINSTALL";
constexpr const char* kUpgradeWaitTimer = "ZEBUpgradeWait";
// How long the earlier uninstaller may go on holding its mutex after its
// process ended (its clean-up removes its own file and the emptied
// folders), in one-second steps.
constexpr int kUninstallerMutexWaitSeconds = 600;

[[noreturn]] void StopUpgrade(Run& run, const std::string& logLine, const std::string& notice,
                              const std::string& shortForm) {
  RecordOutcome(run, exit_code::Failed);
  WriteTimedLogLine(run, logLine);
  ReturnSavedUpgradeFiles(run);
  if (run.state.SilentLevel != 2) CloseInstallingWindow(run);
  ShowRefusal(run, notice, shortForm);
  CloseLog(run);
  EndSetupRun(run);
}

// What the earlier uninstall definition file says before its file lists:
// nothing when it cannot be read, else whether its program folder goes
// with it.
std::optional<bool> ReadEarlierRemovesFolder(Run& run) {
  platform::Result<std::string> bytes = run.machine.files().ReadFile(run.state.FoundUninstallFile);
  if (!bytes) return std::nullopt;
  for (const std::string& line : SplitTextLines(run.machine.locale().AnsiToUtf8(*bytes))) {
    if (text::ContainsIgnoringCase(line, "REMPROGFOLDER:")) {
      return text::ContainsIgnoringCase(line, "REMPROGFOLDER:1");
    }
    if (text::ContainsIgnoringCase(line, "</PROGRAMINFO>")) return false;
  }
  return false;
}

void AddInstalledPatchesOfEarlierVersion(Run& run) {
  MiscellaneousSettings& settings = run.state.settings.miscellaneous;
  const std::string recordFile = run.state.FoundProgramFolder + "\\" + kPatchRecordFileName;
  for (const std::string& name : PatchNames(settings.SetInstalledPatchIfExist)) {
    if (!PatchRecordContains(run, recordFile, name)) continue;
    if (!settings.SetInstalledPatch.empty()) settings.SetInstalledPatch += ",";
    settings.SetInstalledPatch += name;
  }
}

void SaveCarriedFiles(Run& run) {
  WriteTimedLogLine(
      run, " - Insert old version/new version paths into the upgrade files if not specified");
  CompleteUpgradePaths(run);
  WriteTimedLogLine(run, " - Make temporary upgrade location");
  const std::string folder = ChooseUpgradeSaveFolder(run);
  if (!text::EqualsIgnoringCase(folder, run.state.facts.TempFolder + "\\ZEBUpgradeTemp")) {
    WriteTimedLogLine(run,
                      " - Temporary upgrade location already exists - it is left as it is (it may "
                      "hold files of an earlier upgrade) and a new one is used");
  }
  RecordAhead(run, journal_record::UpgradeSaveFolder, folder);
  (void)CreateFolderPath(run, folder, 0, true, true, false, 0);
  WriteTimedLogLine(run, " - Temporary location made in: " + folder);
  WriteTimedLogLine(run, " - Copy files listed in Upgrade section to the temporary location");
  if (std::optional<RunTimeError> error = SaveUpgradeFiles(run, folder)) {
    WriteTimedLogLine(run, " - ERROR NUMBER/DESCRIPTION: " + std::to_string(error->number) + " - " +
                               error->description);
    StopUpgrade(run,
                "CRITICAL ERROR: The files to carry over from the OLD version could not be saved "
                "- the OLD version was left as it was.",
                " - Error: The files this upgrade carries over from the OLD version could not be "
                "saved.  The upgrade has failed and the OLD version was left as it was.  Close the "
                "program and any program that may use its files, then re-run this setup program.",
                "The files this upgrade carries over from the OLD version could not be saved.");
  }
}

// Waits until the earlier uninstaller (or the clean-up it left running)
// lets go of its mutex; false when it still holds it after the bound.
bool AwaitUninstallerMutex(Run& run) {
  platform::UserInterface& ui = run.machine.ui();
  platform::Mutexes& mutexes = run.machine.mutexes();
  ui.WaitPumpingMessages(kUpgradeWaitTimer, 1000);
  for (int second = 0; second < kUninstallerMutexWaitSeconds; ++second) {
    ui.WaitPumpingMessages(kUpgradeWaitTimer, 1000);
    platform::Result<platform::MutexCreation> created =
        mutexes.CreateMutex(kUninstallerMutexName, true);
    if (!created) continue;
    (void)mutexes.ReleaseMutex(created->handle);
    (void)mutexes.CloseMutex(created->handle);
    if (!created->alreadyExisted) return true;
  }
  return false;
}

// An uninstaller that leaves its registry statements alone leaves its Add/
// Remove Programs entry too, and the new uninstaller is not given the
// statements that delete entries; the earlier version's entry goes here.
void RemoveEarlierArpEntry(Run& run) {
  const RunState& state = run.state;
  const std::string ownName =
      state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix;
  if (text::EqualsIgnoringCase(state.FoundVersionName, ownName)) return;
  UseInstallRegistryView(run);
  std::string parent = kArpKeyPath;
  parent.pop_back();
  for (platform::RegistryRoot root :
       {platform::RegistryRoot::LocalMachine, platform::RegistryRoot::CurrentUser}) {
    if (KeyExists(run, root, parent + "\\" + state.FoundVersionName)) {
      (void)DeleteRegistryKey(run, root, parent, state.FoundVersionName);
    }
  }
  WriteTimedLogLine(
      run, " - The OLD version's Add/Remove Programs entry was removed: " + state.FoundVersionName);
}

void RemoveEarlierVersion(Run& run, bool earlierRemovesFolder) {
  RunState& state = run.state;
  const bool keepRegistry = state.settings.program.UpgradeLeaveOldRegistry;
  if (keepRegistry) {
    WriteTimedLogLine(run,
                      " - The OLD version WILL be removed but the UNINSTALLREGISTRY section of the "
                      "old program will not be processed on removal");
    WriteTimedLogLine(run,
                      " - Now getting the REGISTRY statements for the OLD version to be put in the "
                      "UNINSTALLREGISTRY section of the NEW version instead");
    if (std::optional<RunTimeError> error =
            CollectOldRegistryLines(run, state.FoundUninstallFile)) {
      FailInstallation(run, *error,
                       "An error occurred while getting the old version's registry lines.");
    }
  } else {
    WriteTimedLogLine(run,
                      " - The OLD version WILL be removed AND the uninstallregistry section of the "
                      "old program WILL be processed on removal");
  }
  state.UninstallWaitMode = 1;
  const bool started =
      RunAndWait(run, EarlierVersionRemovalCommand(state.FoundUninstallCommand, keepRegistry));
  if (!started || state.LastExitCode == 2) {
    StopUpgrade(
        run,
        "CRITICAL ERROR: The OLD version could NOT be removed - the uninstall either could "
        "not be started or it failed!",
        " - Error: The OLD version of the program WAS FOUND, but could NOT be removed.  The "
        "upgrade has failed.  You may wish to try removing the old version manually and "
        "then re-run this setup program.",
        "The OLD version of the program WAS FOUND, but could NOT be removed.");
  }
  if (!AwaitUninstallerMutex(run)) {
    StopUpgrade(run,
                "CRITICAL ERROR: The OLD version's uninstall did not finish within " +
                    std::to_string(kUninstallerMutexWaitSeconds / 60) + " minutes.",
                " - Error: The OLD version of the program WAS FOUND, but its removal did not "
                "finish in time.  The upgrade has failed.  You may wish to try removing the old "
                "version manually and then re-run this setup program.",
                "The OLD version of the program WAS FOUND, but its removal did not finish in "
                "time.");
  }
  WriteTimedLogLine(run, " - The OLD version was removed");
  if (keepRegistry) RemoveEarlierArpEntry(run);
  // Only an empty folder is removed.
  if (earlierRemovesFolder) (void)run.machine.files().RemoveFolder(state.FoundProgramFolder);
  if (text::EqualsIgnoringCase(run.destination.ProgramPath, state.FoundProgramFolder)) {
    WriteTimedLogLine(run,
                      " - Since the 2 folders are the same, attempt re-creating the folder (just "
                      "in case...)");
    (void)CreateFolderPath(run, run.destination.ProgramPath, 0, true, true, false, 0);
  }
  CarryProgramFolderLevels(run);
  CollectCarriedFolders(run);
}

}  // namespace

bool PreinstallUpgradeProcessing(Run& run) {
  RunState& state = run.state;
  WriteTimedLogLine(run, " - BEGIN Preinstall Upgrade Processing");
  bool earlierRemovesFolder = false;
  if (!state.settings.program.UpgradeLeaveOld) {
    std::optional<bool> removesFolder = ReadEarlierRemovesFolder(run);
    if (!removesFolder) {
      StopUpgrade(run,
                  "CRITICAL ERROR: The OLD version's uninstall information could not be accessed.",
                  " - Error: The OLD version's uninstall information could not be accessed.  The "
                  "upgrade has failed.  You may wish to try backing up all your important data "
                  "relating to this program and then try removing the old version manually. Then "
                  "re-run this setup program.",
                  "The OLD version's uninstall information could not be accessed.");
    }
    earlierRemovesFolder = *removesFolder;
  }
  AddInstalledPatchesOfEarlierVersion(run);

  bool advanced = false;
  if (!state.settings.upgradeFiles.UpgradeFiles.empty()) {
    SaveCarriedFiles(run);
    AdvanceProgress(run);
    advanced = true;
  }

  if (state.settings.program.UpgradeLeaveOld) {
    WriteTimedLogLine(run, " - The OLD version will NOT be removed");
  } else {
    RemoveEarlierVersion(run, earlierRemovesFolder);
  }
  WriteTimedLogLine(run, " - END Preinstall Upgrade Processing");
  WriteLogLine(run, "");
  return advanced;
}

void PostcopyUpgradeProcessing(Run& run) {
  RunState& state = run.state;
  WriteTimedLogLine(run, " - BEGIN Postcopy Upgrade Processing");
  if (!state.journal.UpgradeSaveFolder.empty()) {
    WriteTimedLogLine(run,
                      " - Copy files listed in Upgrade section from temporary location to the NEW "
                      "location");
    RestoreUpgradeFiles(run, state.journal.UpgradeSaveFolder);
  }
  if (!text::TrimBlanks(state.FoundUpgradeProgram).empty()) {
    WriteTimedLogLine(run,
                      " - An external upgrade program was specified for upgrading FROM the version "
                      "found");
    WriteTimedLogLine(run,
                      " - Adding external upgrade program to the beginning of the RUNPROGRAM list "
                      "for execution at the end of installation");
    std::vector<RunProgramEntry>& list = state.settings.runPrograms.RunPrograms;
    list.insert(
        list.begin(),
        RunProgramEntry{state.FoundUpgradeProgram + " " + run.destination.ProgramPath, true});
  }
  WriteTimedLogLine(run, " - END Postcopy Upgrade Processing");
  WriteLogLine(run, "");
}

}  // namespace zeb
