// RunInstallation: the phases of an installation in their fixed order, each
// between its pair of log lines.
#include "engine/installation_driver.h"

#include <string>

#include "base/text_rules.h"
#include "core/file_checks.h"
#include "core/run_control.h"
#include "core/run_folder.h"
#include "definition/install_section.h"
#include "definition/program_folder.h"
#include "engine/blocking_processes.h"
#include "engine/execution_level.h"
#include "engine/file_copy.h"
#include "engine/file_phase.h"
#include "engine/file_type_associations.h"
#include "engine/install_failure.h"
#include "engine/install_journal.h"
#include "engine/installation_type.h"
#include "engine/links.h"
#include "engine/missing_requirements.h"
#include "engine/progress_steps.h"
#include "engine/registry_statements.h"
#include "engine/run_program_list.h"
#include "engine/uninstall_information.h"
#include "engine/upgrade_files.h"
#include "forms/backend.h"
#include "log/installation_log.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/shell.h"

namespace zeb {

namespace {

void LogEmptyLine(Run& run) { WriteLogLine(run, ""); }

// Switches redirection off for the process; only logged when it fails.
void DisableRedirection(Run& run, const char* beginLine) {
  WriteTimedLogLine(run, beginLine);
  if (run.machine.files().DisableWow64FsRedirection().ok()) {
    WriteTimedLogLine(run, " - 64-BIT File Redirection disabled");
  } else {
    WriteTimedLogLine(run,
                      " - ERROR: Redirection NOT disabled - this is going to be a serious "
                      "problem...");
  }
}

void ReEnableRedirection(Run& run) {
  WriteTimedLogLine(run, " - RE-ENABLE 64-BIT File Redirection");
  if (run.machine.files().RevertWow64FsRedirection().ok()) {
    WriteTimedLogLine(run, " - 64-BIT File Redirection re-enabled");
  } else {
    WriteTimedLogLine(run,
                      " - ERROR: Redirection NOT re-enabled - this could cause problems...");
  }
}

std::string RestorePointDescription(const RunState& state) {
  return state.settings.program.ProgramName + state.settings.program.ProgramVersionSuffix +
         " Install";
}

void CreateInstallRestorePoint(Run& run) {
  DecideSystemRestore(run);
  if (run.state.settings.miscellaneous.NoSystemRestore) return;
  const std::string description = RestorePointDescription(run.state);
  WriteTimedLogLine(run, " - Create Restore Point: " + description);
  if (BeginRestorePoint(run, description)) {
    WriteTimedLogLine(run, " - Restore Point created successfully");
  } else {
    WriteTimedLogLine(run,
                      " - Restore Point creation failed (okay on pre-XP machines or for "
                      "non-Admins)");
  }
}

void FinalizeInstallRestorePoint(Run& run) {
  if (run.state.settings.miscellaneous.NoSystemRestore) return;
  WriteTimedLogLine(run, " - Finalize Restore Point: " + RestorePointDescription(run.state));
  if (EndRestorePoint(run)) {
    WriteTimedLogLine(run, " - Restore Point finalization succeeded");
  } else {
    WriteTimedLogLine(run,
                      " - Restore Point finalization failed (okay on pre-XP machines or for "
                      "non-Admins)");
  }
  LogEmptyLine(run);
}

void AddInternetUpdater(Run& run) {
  const RunState& state = run.state;
  const std::string updater = RunFolder(run) + "\\ROZOZ.exe";
  if (!FileExists(run, updater) || state.switches.byPatchStub ||
      !state.settings.miscellaneous.InstallUpdater) {
    return;
  }
  WriteTimedLogLine(run, " - Internet Update Module was detected and has been added to be installed");
  LogEmptyLine(run);
  AddInstallEntry(run, updater, run.destination.ProgramPath + "\\ZEBInternetUpdater.exe");
}

// The early return when the file phase found files of the package already
// in the chosen folder: the user stays in the interface to choose another.
void AbandonForExistingFiles(Run& run) {
  run.state.FilesExistAbort = false;
  run.forms.SetScreenMousePointer(toolkit::MousePointer::Default);
  if (!text::ContainsIgnoringCase(run.state.settings.gui.InterfaceType, "WIZARD"))
    CloseInstallingWindow(run);
  CloseLog(run);
  if (run.state.SilentLevel == 0) DiscardLog(run);
  (void)run.machine.files().DeleteFile(run.state.UninstallerTempCopy);
  run.install.DoingTheInstall = false;
}

void RecordInstalledPatches(Run& run) {
  const RunState& state = run.state;
  const std::string recordFile = run.destination.ProgramPath + "\\" + kPatchRecordFileName;
  if (IsPatchRun(state)) {
    AddPatchRecord(run, recordFile, state.settings.program.ProgramName,
                   state.settings.program.ProgramVersionSuffix);
  }
  for (const std::string& name : PatchNames(state.settings.miscellaneous.SetInstalledPatch)) {
    if (!PatchRecordContains(run, recordFile, name)) AddPatchRecord(run, recordFile, name, "");
  }
}

}  // namespace

std::vector<std::string> PatchNames(const std::string& list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (!list.empty() && start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    std::string name = text::TrimBlanks(std::string_view(list).substr(start, comma - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = comma + 1;
  }
  return names;
}

void RunInstallation(Run& run) {
  RunState& state = run.state;
  const bool patch = IsPatchRun(state);
  const bool upgrade = IsUpgradeRun(state);
  const bool mode64 = Is64BitMode(state);

  // The log opens with its header.
  if (!state.WizardLoaded) state.settings.gui.ShowProgressBar = false;
  state.CancelAllowed = true;
  state.CancelByUninstaller = false;
  OpenLog(run);
  WriteLogHeader(run, 0);
  for (const std::string& line : state.RecoveryLogLines) WriteTimedLogLine(run, line);
  state.RecoveryLogLines.clear();
  // From here on every change is written ahead to the journal.
  StartInstallJournal(run);

  ConvertFileAssociations(run);

  // The chosen folder goes into the definition's lines.
  WriteTimedLogLine(run, " - BEGIN inserting the user chosen program path into the ZEBset.dat file");
  try {
    ExpandProgramFolder(run);
  } catch (const RunTimeError& error) {
    FailProgramFolderExpansion(run, error);
  }
  WriteTimedLogLine(run, " - END inserting the user chosen program path into the ZEBset.dat file");
  LogEmptyLine(run);

  if (mode64) DisableRedirection(run, " - DISABLE 64-BIT File Redirection");

  // An upgrade or a patch first finds the running programs it would replace.
  if (state.InstallType == kPatch) CheckBlockingProcesses(run);
  AdvanceProgress(run);

  CreateInstallRestorePoint(run);
  AdvanceProgress(run);

  RunPreinstallPrerequisites(run);

  const bool upgradeAdvanced = upgrade && PreinstallUpgradeProcessing(run);
  if (!upgradeAdvanced) AdvanceProgress(run);

  // Where the uninstaller goes, and its temporary copy.
  if (state.settings.program.DeclaredInstallType == kPatch && !state.UninstallerFileName.empty()) {
    state.UninstallerFileName = state.FoundUninstaller.substr(state.FoundUninstaller.rfind('\\') + 1);
  }
  state.UninstallerTarget = run.destination.ProgramPath + "\\" + state.UninstallerFileName;
  state.UninstallerTempCopy = RunFolder(run) + "\\S-" + state.UninstallerFileName;
  if (!state.RunFolder.empty()) RecordAhead(run, journal_record::RunFolder, state.RunFolder);

  // The copy list learns the uninstaller, the setup program and the updater.
  if (!state.UninstallerFileName.empty()) ExtractUninstaller(run);
  if (!patch) AddSetupProgramCopies(run);
  AddInternetUpdater(run);

  // The file phase.
  if (state.UninstallWaitMode != 2) AdvanceProgress(run);
  state.UninstallWaitMode = 0;
  WriteTimedLogLine(run, " - BEGIN Copying Files");
  CopyFiles(run);

  if (mode64) ReEnableRedirection(run);
  if (state.FilesExistAbort) {
    AbandonForExistingFiles(run);
    return;
  }

  WriteTimedLogLine(run, " - END Copying Files");
  LogEmptyLine(run);
  JournalPhaseEnded(run);
  // What the run's own folder held is installed now.
  RemoveRunFolder(run);
  if (mode64) DisableRedirection(run, " - DISABLE 64-BIT File Redirection (again)");
  // The definition's lines are no longer needed.
  run.definition.Lines = {std::string()};
  run.definition.LineCount = 0;
  AdvanceProgress(run);

  if (upgrade) PostcopyUpgradeProcessing(run);

  WriteTimedLogLine(run, " - BEGIN Getting the Uninstall File Path");
  ChooseUninstallFileName(run);
  WriteTimedLogLine(run, " - END Getting the Uninstall File Path");
  LogEmptyLine(run);

  if (patch) {
    WriteTimedLogLine(run, " - BEGIN Special Patch Processing");
    if (std::optional<RunTimeError> error =
            AmendPatchedUninstallFile(run, state.FoundUninstallFile)) {
      FailInstallation(run, *error);
    }
    WriteTimedLogLine(run, " - END Special Patch Processing");
    LogEmptyLine(run);
  }

  // The links; from here on, Cancel is refused.
  AdvanceProgress(run);
  state.CancelAllowed = false;
  if (patch && !state.UninstallerFileName.empty()) AddPatchUninstallLink(run);
  WriteTimedLogLine(run, " - BEGIN Processing Links");
  CreateLinks(run);
  LogEmptyLine(run);
  WriteTimedLogLine(run, " - END Processing Links");
  LogEmptyLine(run);
  JournalPhaseEnded(run);

  ProcessRegistryStatements(run);
  JournalPhaseEnded(run);

  WriteTimedLogLine(run, " - BEGIN Putting Uninstall info in Add/Remove Programs");
  WriteArpEntry(run);
  WriteTimedLogLine(run, " - END Putting Uninstall info in Add/Remove Programs");
  LogEmptyLine(run);

  WriteTimedLogLine(run, " - BEGIN OpenProgram requestedExecutionLevel Processing");
  LogOpenProgramExecutionLevel(run, CheckOpenProgramExecutionLevel(run));
  WriteTimedLogLine(run, " - END OpenProgram requestedExecutionLevel Processing");

  // The uninstall definition file; from here on, Cancel runs the uninstaller.
  WriteTimedLogLine(run, " - BEGIN Writing Uninstall Info File");
  WriteUninstallDefinitionFile(run);
  // The uninstaller undoes the installation from here on.
  EndInstallJournal(run);
  WriteTimedLogLine(run, " - END Writing Uninstall Info File");
  LogEmptyLine(run);
  AdvanceProgress(run);
  state.CancelAllowed = true;
  state.CancelByUninstaller = true;

  WriteTimedLogLine(run, " - BEGIN Processing Run Program items");
  RunProgramList(run);
  WriteTimedLogLine(run, " - END Processing Run Program items");
  LogEmptyLine(run);

  RecordInstalledPatches(run);

  FinalizeInstallRestorePoint(run);
  WriteTimedLogLine(run, " - END Program Installation");
  LogEmptyLine(run);
  WriteLogLine(run, "**PROGRAM INSTALLATION COMPLETE!**");

  if (state.settings.miscellaneous.ForceShellUpdate) {
    run.machine.shell().ChangeNotify(platform::shell_change::AssociationsChanged,
                                     platform::shell_change::IdList, "", "");
  }
  AdvanceProgress(run);
}

}  // namespace zeb
