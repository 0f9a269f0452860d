// The header written when the log is opened: who made the log, how the run
// was started, the preliminary facts of the package, Windows and the user,
// the hardware, the custom prerequisites, then the heading of the
// installation or the diagnostic tail.
#include <string>
#include <vector>

#include "base/text_rules.h"
#include "log/diagnostic_report.h"
#include "log/installation_log.h"
#include "requirements/system_checks.h"

namespace zeb {
namespace {

bool IsDiagnosticRun(const RunState& state) { return state.switches.diagnostic; }

void WriteHeading(Run& run, std::string_view heading) {
  WriteLogLine(run, heading);
  WriteLogLine(run, "");
}

void WriteOpening(Run& run, int mode) {
  RunState& state = run.state;
  WriteLogLine(run, "INSTALLATION LOG FILE FOR " + state.settings.program.ProgramName +
                        state.settings.program.ProgramVersionSuffix);
  WriteLogLine(run, "(Created by ZEB Setup v" + run.install.ZEBVersion + ")");
  if (IsDiagnosticRun(state) && mode == 0) WriteLogLine(run, "***DIAGNOSTIC MODE***");
  WriteLogLine(run, "");
  WriteLogLine(run, "Date and time log file started: " + LogTimeStamp(run));
  std::string version = GetRuntimeLibraryVersion(run);
  WriteLogLine(run, std::string("Using ") + kRuntimeLibraryName +
                        " version: " + (version == "-1" ? "Unknown" : version));
  WriteLogLine(run, "");
}

void WriteHowStarted(Run& run) {
  RunState& state = run.state;
  if (state.switches.byUpdateModule) {
    WriteLogLine(run, "Started by the ZEB Setup Internet Update Module");
  }
  if (state.switches.byPatchStub) {
    WriteLogLine(run, "Run via the patch setup stub");
    WriteLogLine(run, "");
  }
  if (!state.switches.byBootstrapper && !IsDiagnosticRun(state)) {
    WriteLogLine(run, "Not using the main setup bootstrapper!");
    WriteLogLine(run,
                 "WARNING: Not using the bootstrapper may cause incorrect or inconsistent "
                 "operation, particularly on Windows 7/Vista/2008!");
    WriteLogLine(run, "");
  }
  if (state.SilentLevel == 1) WriteHeading(run, "SILENT INSTALL!");
  if (state.SilentLevel == 2) WriteHeading(run, "VERY SILENT INSTALL!");
}

std::string GuiTypeText(const RunState& state) {
  if (state.settings.gui.Wizard4Style) return "WIZARD4";
  if (state.settings.gui.Wizard5Style) return "WIZARD5";
  if (state.settings.gui.Wizard6Style) return "WIZARD6";
  return state.settings.gui.InterfaceType;
}

void WritePreliminaryInfo(Run& run) {
  RunState& state = run.state;
  WriteHeading(run, "**PRELIMINARY INFO**");
  WriteLogLine(run, state.UninstallerFileName.empty() ? "Uninstall Support: DISABLED"
                                                      : "Uninstall Support: ENABLED");
  WriteLogLine(run, "Installation Type: " + state.settings.program.DeclaredInstallType);
  if (state.InstallType == kPatch && state.settings.program.DeclaredInstallType == kPatch) {
    WriteLogLine(run, "Patch Version FOUND: " + state.FoundVersionName);
    WriteLogLine(run, "Patch Version location: " + state.FoundProgramFolder);
  } else if (state.InstallType == kPatch && !state.settings.program.DeclaredInstallType.empty()) {
    WriteLogLine(run, "Upgrade Version FOUND: " + state.FoundVersionName);
    WriteLogLine(run, "Upgrade Version location: " + state.FoundProgramFolder);
  }
  if (state.InstallType == kApplication &&
      state.settings.program.DeclaredInstallType != kApplication) {
    WriteLogLine(run, "NO VERSIONS FOUND FOR UPGRADING");
  }
  WriteLogLine(run, "GUI Type: " + GuiTypeText(state));
  if (!state.settings.gui.WizardLeftImage.empty()) {
    WriteLogLine(run, "Wizard Left Image: " + state.settings.gui.WizardLeftImage);
  }
  if (!state.settings.gui.WizardSmallImage.empty()) {
    WriteLogLine(run, "Wizard Small Image: " + state.settings.gui.WizardSmallImage);
  }
  WriteLogLine(run, "Installation Source: " + run.destination.InitCurrentDir);
  WriteLogLine(run, "Installation Destination: " + run.destination.ProgramPath);
  WriteLogLine(run, "");
}

void WriteAdminLines(Run& run) {
  const RunState& state = run.state;
  if (state.settings.requirements.BypassAdminCheck) {
    WriteLogLine(run, "Admin account: Unknown");
  } else if (state.facts.OsPlatform == 2) {
    WriteLogLine(run, state.facts.IsAdmin ? "Admin account: True" : "Admin account: False");
    if (!state.facts.IsAdmin) WriteLogLine(run, "THIS IS A NON-ADMIN INSTALL!");
  } else {
    WriteLogLine(run, "Admin account: N/A");
  }
}

std::string ProgramFilesText(const Run& run) {
  if (!run.state.ProgramFilesFolder.empty()) return run.state.ProgramFilesFolder;
  if (!run.destination.DriveProgramFiles.empty()) return run.destination.DriveProgramFiles;
  return "None detected.";
}

void WriteWindowsInfo(Run& run) {
  RunState& state = run.state;
  WriteHeading(run, "**WINDOWS & USER INFO**");
  WriteLogLine(run, OsVersionLine(state));
  WriteLogLine(run, state.facts.OsPlatform == 2 ? "NT-Based OS: YES" : "NT-Based OS: NO");
  WriteAdminLines(run);
  WriteLogLine(run, state.facts.Is64BitWindows ? "Running Under 64-Bit Windows: Yes"
                                               : "Running Under 64-Bit Windows: No");
  if (text::ContainsIgnoringCase(state.settings.requirements.ExcludedOsList, "ALL32BIT")) {
    WriteLogLine(run, "THIS IS A 64-BIT OS ONLY INSTALL!");
  }
  WriteLogLine(run, state.settings.requirements.RequireElevatedAdmin
                        ? "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: YES"
                        : "Requires Elevated Admin Priviledges on Windows 7/Vista/2008: NO or N/A");
  WriteLogLine(run, "Windows folder detected: " + state.facts.WindowsFolder);
  if (state.facts.Is64BitWindows) {
    WriteLogLine(run, "System folder detected (64-bit): " + state.facts.SystemFolder);
    WriteLogLine(run, "System folder detected (32-bit): " + state.facts.SystemWow64Folder);
  } else {
    WriteLogLine(run, "System folder detected: " + state.facts.SystemFolder);
  }
  WriteLogLine(run, "Program Files folder detected: " + ProgramFilesText(run));
  WriteLogLine(run, "");
}

// The folder whose drive the header measures. The diagnostic report has no
// destination yet: it takes what the classic window would propose.
std::string MeasuredFolder(const Run& run) {
  if (!IsDiagnosticRun(run.state)) return run.destination.ProgramPath;
  for (const std::string* folder :
       {&run.destination.InitText1, &run.destination.ProgramPath, &run.state.ProgramFilesFolder,
        &run.state.facts.WindowsFolder}) {
    if (!folder->empty()) return *folder;
  }
  return {};
}

void WriteDiskLines(Run& run) {
  RunState& state = run.state;
  std::string letter = text::LeftCharacters(MeasuredFolder(run), 1);
  if (letter.empty()) {
    // No destination yet (a requirement refused the computer first).
    state.DiskTotalText.clear();
    state.DiskFreeText.clear();
  } else {
    (void)CheckDiskSpace(run, letter[0], "1K");
  }
  WriteLogLine(run, "Disk space total (" + letter + "): " + state.DiskTotalText);
  WriteLogLine(run, "Disk space free (" + letter + "): " + state.DiskFreeText);
}

// The checks run with trivial demands only for their figures; their
// results refuse nothing here.
void WriteHardwareInfo(Run& run) {
  RunState& state = run.state;
  WriteHeading(run, "**HARDWARE & SOFTWARE INFO**");
  ScreenSize screen = CurrentResolution(run);
  WriteLogLine(run, "Video resolution: " + std::to_string(screen.width) + "x" +
                        std::to_string(screen.height));
  int bits = GetColorDepth(run);
  WriteLogLine(run, "Video bit depth: " + (bits > 0 ? std::to_string(bits) : "Unknown"));
  bool cpuKnown = CheckCpuSpeed(run, "1M") != -1;
  WriteLogLine(run, "CPU speed: " + (cpuKnown ? state.CpuSpeedText : "Unknown"));
  WriteDiskLines(run);
  (void)CheckMemory(run, "1K", 0);
  WriteLogLine(run, "Physical memory total: " + state.MemoryTotalText);
  WriteLogLine(run, "Physical memory free: " + state.MemoryFreeText);
  WriteLogLine(run, "");
}

void WriteInstallationHeading(Run& run) {
  WriteHeading(run, "**PROGRAM INSTALLATION**");
  WriteTimedLogLine(run, " - BEGIN Program Installation");
  WriteLogLine(run, "");
}

}  // namespace

std::string OsVersionLine(const RunState& state) {
  std::string line = "OS Version: " + std::to_string(state.facts.OsMajor) + "." +
                     std::to_string(state.facts.OsMinor) + "." +
                     std::to_string(state.facts.OsBuild) + " " +
                     text::TrimBlanks(state.facts.OsServicePackText);
  if (state.facts.OsMajor < 5) return line;
  if (state.facts.OsServicePackMajor != 0) {
    line += " (SP" + std::to_string(state.facts.OsServicePackMajor);
    if (state.facts.OsServicePackMinor != 0)
      line += "." + std::to_string(state.facts.OsServicePackMinor);
    return line + ")";
  }
  return line + " (RTM)";
}

namespace {

// What the start-up evaluation of the custom prerequisites found, each
// prerequisite's text once: a log opened again in the same run does not
// repeat it.
void WriteCustomPrerequisiteResults(Run& run) {
  std::vector<CustomPrerequisite>& prerequisites =
      run.state.settings.requirements.CustomPrerequisites;
  if (prerequisites.empty()) return;
  WriteLogLine(run, "**CUSTOM PREREQUISITE CHECK RESULTS**");
  for (CustomPrerequisite& prerequisite : prerequisites) {
    if (prerequisite.CheckLog.empty()) continue;
    WriteLogLine(run, "");
    WriteLogLine(run, prerequisite.CheckLog);
    prerequisite.CheckLog.clear();
  }
  WriteLogLine(run, "");
}

}  // namespace

void WriteLogHeader(Run& run, int mode) {
  WriteOpening(run, mode);
  WriteHowStarted(run);
  WritePreliminaryInfo(run);
  WriteWindowsInfo(run);
  WriteHardwareInfo(run);
  WriteCustomPrerequisiteResults(run);
  if (mode == -1) return;
  if (IsDiagnosticRun(run.state)) {
    WriteDiagnosticTail(run);
  } else {
    WriteInstallationHeading(run);
  }
}

}  // namespace zeb
