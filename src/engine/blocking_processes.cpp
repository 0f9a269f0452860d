// Running programs that block an upgrade or a patch: listing the running
// processes, matching them against the files and folders to be replaced,
// the question, ending them, and the refusal when an upgrade into the same
// folder cannot go on.
#include "engine/blocking_processes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text_rules.h"
#include "core/log_file.h"
#include "core/run_control.h"
#include "engine/file_copy.h"
#include "engine/installation_type.h"
#include "log/installation_log.h"
#include "platform/processes.h"
#include "platform/user_interface.h"

namespace zeb {
namespace {

constexpr std::int32_t kNtPlatform = 2;
constexpr const char* kDebugPrivilege = "SeDebugPrivilege";

// How long the windows of the blocking programs get to close before the
// programs are terminated, polled in steps; and the pause after ending them.
constexpr std::uint32_t kCloseWaitMilliseconds = 5000;
constexpr std::uint32_t kCloseWaitStep = 250;
constexpr std::uint32_t kAfterEndingMilliseconds = 8000;
constexpr const char* kCloseWaitTimer = "ZEBCloseProgramsWait";
constexpr const char* kAfterEndingTimer = "ZEBEndProgramsWait";

// The setup builder's own programs, which the XP x64 name test never takes
// for a program of the package.
constexpr std::array<std::string_view, 6> kOwnProgramNames = {
    "SETUP.EXE", "SETUPPROGRAM.EXE",       "VUZO1.EXE",
    "VUZO2.EXE", "PROGRAMUPDATERMAIN.EXE", "ZEBINTERNETUPDATERX.EXE"};

constexpr const char* kNotEndedNotice =
    "One or more of the processes that needed to be closed for install to be successful, "
    "couldn't be ended. It is recommended that you manually close all of your "
    "non-Setup-related open programs before clicking OK.";
constexpr const char* kNotEndedReturnError =
    "One or more of your open processes needed to be closed for install to be successful, but "
    "couldn't be automatically ended.";
constexpr const char* kUpgradeRefusedNotice =
    "Because of the nature of this upgrade, since you chose not to end the interferring "
    "processes, the upgrade cannot continue.  You should manually close all open programs and "
    "then try again.";

// Windows XP x64 or Server 2003 x64, where the running programs are known
// by their names only.
bool IsXpX64(const RunState& state) {
  return state.facts.OsMajor == 5 && state.facts.OsMinor > 0 && state.facts.Is64BitWindows;
}

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsOwnProgramName(const std::string& upperName) {
  return std::find(kOwnProgramNames.begin(), kOwnProgramNames.end(), upperName) !=
         kOwnProgramNames.end();
}

// The folder with its closing backslash, so that "C:\App" takes in
// "C:\App\tool.exe" but not "C:\Apps\tool.exe".
std::string FolderWithBackslash(const std::string& folder) {
  return folder.ends_with('\\') ? folder : folder + "\\";
}

// The program path a process entry gives: its full image name, else its
// first module; the bare name of the snapshot only where that is all
// Windows tells (9x names the full path there; XP x64 a bare name).
std::string ProgramPathOf(const RunState& state, const platform::ProcessEntry& entry) {
  if (!entry.imagePath.empty()) return entry.imagePath;
  if (!entry.modules.empty() && !entry.modules.front().empty()) return entry.modules.front();
  if (entry.exeName.find('\\') != std::string::npos || IsXpX64(state)) return entry.exeName;
  return {};
}

void LogInterferingFile(Run& run, const std::string& file) {
  WriteTimedLogLine(run, " - Interferring Process: " + file);
}

// The files of the copy list that go outside the new program folder.
void MatchOutsideTargets(Run& run, BlockingProcessCheck& check) {
  const std::string programFolder = FolderWithBackslash(run.destination.ProgramPath);
  for (const InstallEntry& entry : run.state.InstallEntries) {
    const std::string& target = entry.Target;
    if (target.empty() || text::ContainsIgnoringCase(target, programFolder)) continue;
    const std::size_t pattern = target.find("*.");
    if (pattern == std::string::npos) {
      if (MatchProcesses(run, check, target, false) > 0) LogInterferingFile(run, target);
      continue;
    }
    // A pattern: every file of its folder that the pattern takes.
    std::string folder;
    std::string names = "*.*";
    if (pattern > 1) {
      folder = target.substr(0, pattern);
      names = target.substr(pattern);
      if (names.find(' ') != std::string::npos) names = "*.*";
    }
    while (folder.ends_with('\\')) folder.pop_back();
    if (folder.empty()) continue;  // no folder to look in
    std::vector<std::string> files;
    ListFolderTree(run, folder, names, FolderTreeItems::Files,
                   text::ContainsIgnoringCase(entry.Source, "<RECURSIVE>"), false, files);
    for (const std::string& file : files) {
      if (MatchProcesses(run, check, file, false) > 0) LogInterferingFile(run, file);
    }
  }
}

// The programs running from a folder: by folder, or on XP x64 by every
// program file below it. True when any matched.
bool MatchFolder(Run& run, BlockingProcessCheck& check, const std::string& folder,
                 const char* folderLine) {
  bool matched = false;
  if (IsXpX64(run.state)) {
    WriteTimedLogLine(run, " - XP x64/2003 x64 special process test code is being used");
    if (folder.empty()) return false;
    std::vector<std::string> files;
    ListFolderTree(run, folder, "*.*", FolderTreeItems::Files, true, false, files);
    for (const std::string& file : files) {
      if (!text::ContainsIgnoringCase(file, ".EXE")) continue;
      if (MatchProcesses(run, check, file, false) > 0) {
        LogInterferingFile(run, file);
        matched = true;
      }
    }
    return matched;
  }
  if (MatchProcesses(run, check, folder, true) > 0) {
    WriteTimedLogLine(run, std::string(folderLine) + "One or more files in: " + folder);
    matched = true;
  }
  return matched;
}

void LogRunningProcesses(Run& run, const BlockingProcessCheck& check) {
  WriteTimedLogLine(run, " - We got the currently running processes");
  WriteTimedLogLine(run, " - **BEGIN RUNNING PROCESSES**");
  for (std::size_t i = 1; i < check.processes.size(); ++i) {
    const ListedProcess& process = check.processes[i];
    WriteTimedLogLine(run, " - " + process.path + "    ProcID:" + std::to_string(process.id));
  }
  WriteTimedLogLine(run, " - **END RUNNING PROCESSES**");
}

// The user (or a silent run) agreed: the programs are ended, and the
// installation goes on after a pause unless a very silent patch must stop.
void EndThem(Run& run, const BlockingProcessCheck& check) {
  WriteTimedLogLine(run, " - User wants them to end, so we'll kill the processes");
  if (EndBlockingProcesses(run, check.BlockingProcesses)) {
    WriteTimedLogLine(run, " - Processes killed successfully - now continuing");
  } else {
    WriteTimedLogLine(run,
                      " - One or more processes couldn't be stopped - alert user to close their "
                      "programs manually, then continue");
    if (IsPatchRun(run.state) && run.state.SilentLevel == 2) {
      WriteReturnError(run, kNotEndedReturnError);
      CloseLog(run);
      EndSetupRun(run);
    }
    // A very silent run shows no window: an upgrade goes on, and a file
    // still in use is replaced at the next restart.
    if (run.state.SilentLevel != 2) ShowNotice(run, kNotEndedNotice);
  }
  run.machine.ui().WaitPumpingMessages(kAfterEndingTimer, kAfterEndingMilliseconds);
}

// The user keeps them running: an upgrade into the earlier folder with a
// program of that folder running cannot replace its files.
void LeaveThem(Run& run, const BlockingProcessCheck& check) {
  if (check.installFolderMatch && IsUpgradeRun(run.state) &&
      text::EqualsIgnoringCase(run.destination.ProgramPath, run.state.FoundProgramFolder)) {
    WriteTimedLogLine(run,
                      " - The user doesn't want them to end, but this is an upgrade where the OLD "
                      "folder and NEW folder are the same and one of the processes is in the "
                      "folder - cannot continue.");
    ShowNotice(run, kUpgradeRefusedNotice);
    CloseLog(run);
    EndSetupRun(run);
  }
  WriteTimedLogLine(run, " - User doesn't want them to end, so we'll leave the processes alone");
}

struct OpenedProcess {
  std::uint32_t id = 0;
  std::optional<platform::ProcessHandle> handle;  // none when it cannot be waited on
  bool ended = false;
};

bool HasEnded(platform::Processes& processes, const OpenedProcess& process) {
  if (!process.handle) return false;
  platform::Result<platform::WaitOutcome> outcome = processes.WaitForProcess(*process.handle, 0);
  return outcome && *outcome == platform::WaitOutcome::Exited;
}

// Lets the asked programs close, polling until each has ended or the time
// is up.
void WaitForClosing(Run& run, std::vector<OpenedProcess>& opened) {
  platform::Processes& processes = run.machine.processes();
  auto allEnded = [&] {
    bool all = true;
    for (OpenedProcess& process : opened) {
      if (!process.ended) process.ended = HasEnded(processes, process);
      all = all && process.ended;
    }
    return all;
  };
  for (std::uint32_t waited = 0; !allEnded() && waited < kCloseWaitMilliseconds;
       waited += kCloseWaitStep) {
    run.machine.ui().WaitPumpingMessages(kCloseWaitTimer, kCloseWaitStep);
  }
}

}  // namespace

bool SetDebugPrivilege(Run& run, bool on) {
  platform::Processes& processes = run.machine.processes();
  return (on ? processes.EnablePrivilege(kDebugPrivilege)
             : processes.DisablePrivilege(kDebugPrivilege))
      .ok();
}

bool ListRunningProcesses(Run& run, BlockingProcessCheck& check) {
  check.processes.clear();
  check.BlockingProcesses.clear();
  platform::Processes& processes = run.machine.processes();
  check.ownProcessId = processes.CurrentProcessId();
  check.ownSessionId = processes.CurrentSessionId();
  const ComputerFacts& facts = run.state.facts;
  // NT 4 lists without the debug privilege; Windows 2000 and later with it.
  const bool debugPrivilege = facts.OsPlatform == kNtPlatform && facts.OsMajor >= 5;
  if (debugPrivilege) SetDebugPrivilege(run, true);
  platform::Result<std::vector<platform::ProcessEntry>> listed = processes.ListProcesses();
  if (debugPrivilege) SetDebugPrivilege(run, false);
  if (!listed) return false;
  for (const platform::ProcessEntry& entry : *listed) {
    if (entry.id == 0) continue;  // the idle process
    std::string path = ProgramPathOf(run.state, entry);
    if (path.empty()) continue;
    check.processes.push_back({std::move(path), entry.id, entry.sessionId});
  }
  return !check.processes.empty();
}

std::size_t MatchProcesses(Run& run, BlockingProcessCheck& check, const std::string& path,
                           bool folderMode) {
  // An empty folder would take in every process.
  if (text::TrimBlanks(path).empty()) return 0;
  const bool nameMode = !folderMode && IsXpX64(run.state);
  const std::string folder = FolderWithBackslash(path);
  const std::string name = text::UpperCase(text::TrimBlanks(FileNamePart(path)));
  std::size_t added = 0;
  // The first process enumerated is never taken.
  for (std::size_t i = 1; i < check.processes.size(); ++i) {
    const ListedProcess& process = check.processes[i];
    // Neither the setup program itself nor another user's programs.
    if (process.id == check.ownProcessId) continue;
    if (process.sessionId && check.ownSessionId && *process.sessionId != *check.ownSessionId) {
      continue;
    }
    bool matches = folderMode ? text::ContainsIgnoringCase(process.path, folder)
                              : text::EqualsIgnoringCase(process.path, path);
    if (!matches && nameMode) {
      const std::string shown = text::UpperCase(text::TrimBlanks(process.path));
      matches = shown == name && !IsOwnProgramName(shown);
    }
    if (!matches) continue;
    check.BlockingProcesses.push_back({process.id, process.path});
    ++added;
  }
  return added;
}

bool EndBlockingProcesses(Run& run, const std::vector<BlockingProcess>& blocking) {
  platform::Processes& processes = run.machine.processes();
  SetDebugPrivilege(run, true);

  // Each process once, held open so that its end can be seen; one that can
  // no longer be opened has ended already.
  std::vector<OpenedProcess> opened;
  std::size_t asked = 0;
  for (const BlockingProcess& process : blocking) {
    if (std::any_of(opened.begin(), opened.end(),
                    [&](const OpenedProcess& known) { return known.id == process.id; })) {
      continue;
    }
    OpenedProcess entry;
    entry.id = process.id;
    platform::Result<platform::ProcessHandle> handle = processes.OpenProcess(process.id);
    if (handle) {
      entry.handle = *handle;
    } else if (handle.error() == platform::OsError::InvalidParameter) {
      entry.ended = true;
    }
    opened.push_back(entry);
  }

  // First the programs are asked to close, as the user would close them,
  // so that they can keep unsaved work; only those still running after
  // the wait are terminated.
  for (const OpenedProcess& process : opened) {
    if (!process.ended) asked += processes.AskProcessToClose(process.id);
  }
  if (asked > 0) WaitForClosing(run, opened);

  bool allEnded = true;
  for (OpenedProcess& process : opened) {
    if (!process.ended && !HasEnded(processes, process)) {
      platform::Status terminated = processes.TerminateProcess(process.id, 0);
      // A process that ended meanwhile cannot be opened any more.
      process.ended = terminated.ok() || terminated.error() == platform::OsError::InvalidParameter;
    }
    allEnded = allEnded && process.ended;
    if (process.handle) processes.CloseProcess(*process.handle);
  }

  SetDebugPrivilege(run, false);
  return allEnded;
}

void CheckBlockingProcesses(Run& run) {
  WriteTimedLogLine(run,
                    " - Since this is a patch or upgrade, check to see if any running processes "
                    "match any of the target paths");
  WriteTimedLogLine(run, " - First we are going to see if we can get the running processes");

  BlockingProcessCheck check;
  const std::string& programPath = run.destination.ProgramPath;
  const std::string& earlierFolder = run.state.FoundProgramFolder;
  if (ListRunningProcesses(run, check)) {
    LogRunningProcesses(run, check);

    WriteTimedLogLine(run,
                      " - Check to see if any non-install folder files from the target paths are "
                      "running");
    MatchOutsideTargets(run, check);

    WriteTimedLogLine(run, " - Check if any install folder files are currently running processes");
    // This line has always been spelt with one "r".
    if (MatchFolder(run, check, programPath, " - Inteferring Process: ")) {
      check.installFolderMatch = true;
    }

    if (!text::EqualsIgnoringCase(programPath, earlierFolder)) {
      WriteTimedLogLine(run,
                        " - Check if any patch/upgrade path files are currently running processes");
      MatchFolder(run, check, earlierFolder, " - Interferring Process: ");
    }
  }

  if (check.BlockingProcesses.empty()) {
    WriteTimedLogLine(run, " - No problematic currently running processes found");
  } else {
    WriteTimedLogLine(run,
                      " - One or more interferring currently running processes found - prompt "
                      "user to end them");
    // A silent run ends them without asking.
    const bool endThem = run.state.SilentLevel != 0 ||
                         (run.windows != nullptr && run.windows->AskToCloseBlockingPrograms());
    if (endThem) {
      EndThem(run, check);
    } else {
      LeaveThem(run, check);
    }
  }
  WriteLogLine(run, "");
}

}  // namespace zeb
