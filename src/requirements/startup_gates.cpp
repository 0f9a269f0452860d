#include "requirements/startup_gates.h"

#include <string>
#include <vector>

#include "base/text_rules.h"
#include "core/registry_view.h"
#include "core/run_control.h"
#include "definition/os_list.h"
#include "platform/user_interface.h"
#include "requirements/system_checks.h"
#include "text/catalogue.h"

namespace zeb {
namespace {

constexpr const char* kWindowsNotSupported = "Your version of Windows is not supported.";

bool IsDiagnosticRun(const RunState& state) {
  return state.switches.diagnostic;
}

bool BypassesChecks(const RunState& state) {
  return state.switches.bypassChecks;
}

// The trimmed, upper-cased codes of a comma-separated OS list.
std::vector<std::string> OsCodes(const std::string& list) {
  std::vector<std::string> codes;
  const std::string upper = text::UpperCase(list);
  std::size_t start = 0;
  for (std::size_t comma = upper.find(',');; comma = upper.find(',', start)) {
    codes.push_back(text::TrimBlanks(upper.substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return codes;
}

bool IsEnglish(const RunState& state) { return state.LanguageBase == 100; }

bool IsItanium(Run& run) {
  for (const char* name : {"PROCESSOR_ARCHITECTURE", "PROCESSOR_ARCHITEW6432"}) {
    auto value = run.machine.system().GetEnvironmentVariable(name);
    if (value && *value == "IA64") return true;
  }
  return false;
}

// What the hardware gates measured, before any of them refuses.
struct HardwareVerdicts {
  bool tooLittleMemory = false;
  bool tooSlow = false;
  ScreenSize screen;
  bool resolutionTooLow = false;
  int colorDepth = -1;
  bool tooFewColors = false;
};

HardwareVerdicts MeasureHardware(Run& run) {
  RunState& state = run.state;
  HardwareVerdicts verdicts;
  verdicts.tooLittleMemory = !state.settings.requirements.RamRequirement.empty() &&
                             CheckMemory(run, state.settings.requirements.RamRequirement, 0) == 0;
  verdicts.tooSlow = !state.settings.requirements.CpuRequirement.empty() &&
                     CheckCpuSpeed(run, state.settings.requirements.CpuRequirement) == 0;
  verdicts.screen = CurrentResolution(run);
  verdicts.resolutionTooLow =
      state.settings.requirements.VideoWidthRequirement > 0 &&
      (verdicts.screen.width < state.settings.requirements.VideoWidthRequirement ||
       verdicts.screen.height < state.settings.requirements.VideoHeightRequirement);
  verdicts.colorDepth = GetColorDepth(run);
  verdicts.tooFewColors = state.settings.requirements.VideoBitsRequirement > 0 &&
                          verdicts.colorDepth > 0 &&
                          verdicts.colorDepth < state.settings.requirements.VideoBitsRequirement;
  return verdicts;
}

void RefuseMemory(Run& run) {
  const RunState& state = run.state;
  const std::string& r = state.settings.requirements.RamRequirement;
  std::string have = ". Your computer only has " + state.MemoryTotalText + "B of memory.";
  RefuseRun(run,
                 IsEnglish(state) ? "Error: To install this program, your computer must have " + r +
                                        "B of memory (RAM)" + have
                                  : LoadText(run, 66) + " " + r + "B RAM (memory).",
                 "Not enough memory (RAM). Your computer must have " + r + "B of memory (RAM)" + have);
}

void RefuseProcessor(Run& run) {
  const RunState& state = run.state;
  std::string speeds = " must be at least " + state.RequiredCpuText +
                       ". Your computer's CPU speed is " + state.CpuSpeedText + ".";
  RefuseRun(run,
                 IsEnglish(state) ? "Error: To install this program, your computer's CPU speed" + speeds
                                  : LoadText(run, 66) + " " + state.RequiredCpuText + " CPU.",
                 "Not enough CPU speed. Your computer's CPU speed" + speeds);
}

void RefuseResolution(Run& run, const ScreenSize& screen) {
  const RunState& state = run.state;
  std::string required = std::to_string(state.settings.requirements.VideoWidthRequirement) + "x" +
                         std::to_string(state.settings.requirements.VideoHeightRequirement);
  std::string resolutions = " must have a display resolution of at least " + required +
                            ". Your computer's display resolution is " +
                            std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".";
  RefuseRun(run,
                 IsEnglish(state) ? "Error: To install this program, your computer" + resolutions
                                  : LoadText(run, 66) + " " + required + " " + LoadText(run, 67),
                 "Display resolution inadequate. Your computer" + resolutions);
}

void RefuseColorDepth(Run& run, int colorDepth) {
  const RunState& state = run.state;
  std::string bits = std::to_string(state.settings.requirements.VideoBitsRequirement);
  std::string depths = " must have a display resolution with at least " + bits +
                       " bits. Your computer's display resolution only has " +
                       std::to_string(colorDepth) + " bits.";
  std::string required = std::to_string(state.settings.requirements.VideoWidthRequirement) + "x" +
                         std::to_string(state.settings.requirements.VideoHeightRequirement) + "x" +
                         bits;
  RefuseRun(run,
                 IsEnglish(state) ? "Error: To install this program, your computer" + depths
                                  : LoadText(run, 66) + " " + required + " " + LoadText(run, 67),
                 "Display color depth inadequate. Your computer" + depths);
}

}  // namespace

void ApplyWindowsVersionGates(Run& run) {
  RunState& state = run.state;
  if (state.facts.OsMajor < 4) RefuseRun(run, LoadText(run, 53), kWindowsNotSupported);
  if (state.settings.requirements.NoOsUpperLimit || state.facts.OsMajor <= 6) return;
  if (state.SilentLevel == 2) {
    WriteReturnError(run, kWindowsNotSupported);
  } else {
    ShowNotice(run, LoadText(run, 53));
    run.machine.ui().ShowMessageBox(
        "Your operating system is not supported by this installer version. Please check with the "
        "provider of this program for an update.",
        "Error", platform::message_box::Ok);
  }
  EndSetupRun(run);
}

void Apply64BitGate(Run& run) {
  RunState& state = run.state;
  if (!state.settings.program.InstallAs64Bit) return;
  state.settings.requirements.ExcludedOsList += ",ALL32BIT";
  if (!state.facts.Is64BitWindows) return;
  platform::FileSystem& files = run.machine.files();
  bool switched = files.DisableWow64FsRedirection().ok();
  bool restored = files.RevertWow64FsRedirection().ok();
  if (!switched || !restored) {
    RefuseRun(run,
                   "Error: 64-Bit file redirection not working correctly. You cannot install this "
                   "program.",
                   "64-Bit file redirection is not working correctly.");
  }
}

// Each code of a block's NOINSTALLOS: that the list does not hold yet
// joins it: a prerequisite refuses those Windows versions for the whole
// package, whatever its checks find.
void MergePrerequisiteOsExclusions(Run& run) {
  RequirementSettings& requirements = run.state.settings.requirements;
  for (const CustomPrerequisite& prerequisite : requirements.CustomPrerequisites) {
    if (prerequisite.NoInstallOs.empty()) continue;
    for (const std::string& code : OsCodes(prerequisite.NoInstallOs)) {
      bool listed = code.empty();
      for (const std::string& known : OsCodes(requirements.ExcludedOsList)) {
        listed = listed || known == code;
      }
      if (listed) continue;
      if (!text::TrimBlanks(requirements.ExcludedOsList).empty())
        requirements.ExcludedOsList += ",";
      requirements.ExcludedOsList += code;
    }
  }
}

void ApplyExcludedOsGate(Run& run) {
  RunState& state = run.state;
  if (BypassesChecks(state) || state.settings.requirements.ExcludedOsList.empty()) return;
  if (MatchesOsList(state, state.settings.requirements.ExcludedOsList) || IsItanium(run)) {
    RefuseRun(run, LoadText(run, 53), kWindowsNotSupported);
  }
}

void ApplyAdministratorGate(Run& run) {
  RunState& state = run.state;
  UseInstallRegistryView(run);
  if (state.settings.requirements.BypassAdminCheck) {
    if (state.settings.requirements.AllowNonAdmin) {
      StopWithNotice(run,
                     "ZEBSET.DAT ERROR:You cannot use the BYPASSADMINCHECK:1 setting if you also "
                     "use the ALLOWNONADMIN:1 setting.  If you want to allow a non-admin to "
                     "install, just use the ALLOWNONADMIN:1 setting and remove the "
                     "BYPASSADMINCHECK:1 setting.");
    }
    state.InstallScope = 1;
    return;
  }
  state.facts.IsAdmin = state.facts.OsPlatform == 2 ? IsUserAdministrator(run) : true;
  if (!state.facts.IsAdmin && !state.settings.requirements.AllowNonAdmin &&
      !IsDiagnosticRun(state)) {
    RefuseRun(run, LoadText(run, 64), "Administrator account required to install this.");
  }
  if (state.facts.IsAdmin) state.InstallScope = 1;
}

void ApplyHardwareGates(Run& run) {
  const RunState& state = run.state;
  if (BypassesChecks(state)) return;
  HardwareVerdicts verdicts = MeasureHardware(run);
  if (IsDiagnosticRun(state)) return;
  if (verdicts.tooLittleMemory) RefuseMemory(run);
  if (verdicts.tooSlow) RefuseProcessor(run);
  if (verdicts.resolutionTooLow) RefuseResolution(run, verdicts.screen);
  if (verdicts.tooFewColors) RefuseColorDepth(run, verdicts.colorDepth);
}

}  // namespace zeb
