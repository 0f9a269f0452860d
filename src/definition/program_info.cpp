// <PROGRAMINFO>: the program's name, version, destination, kind of
// installation, upgrade targets and 64-bit switches. Grammar (one setting
// per line, common line rules; every key is tested against every line):
//
//   NAME:<text>                    at the start of the line; required
//   VERSION:<text>                 at the start of the line
//   INITIALFOLDER:<text>           one leading backslash dropped
//   INITIALBASEPATH:<text>         one trailing backslash dropped
//   UNINSTALLSUPPORT:<integer>     1: an uninstaller is installed
//   TYPE:<keyword>                 PATCH | APPLICATION | APPWITHUPGRADE | UPGRADEONLY,
//                                  not trimmed; any other value is ignored
//   PATCHINFO:<text>
//   PATCHTHIS:<name>               an upgrade target
//   UPGRADETHIS:<name>[<RUN><program>]
//                                  an upgrade target; PATCHTHIS: and UPGRADETHIS:
//                                  share one table of at most 100 entries
//   PATCHNOUNINSTALLLINK:<flag>
//   NOINSTALL:<OS list>            see os_list.h
//   UPGRADELEAVEOLD:<flag>
//   UPGRADELEAVEOLDREGISTRY:<flag>
//   UPGRADEFOLDERMODE:<integer>    1, 2 or 3; anything else is 1
//   INSTALLAS64BIT:<flag>          also switches PROCESSREGISTRYAS64BIT: on
//   PROCESSREGISTRYAS64BIT:<flag>
//   PATCH5XFORMATFLAG:<flag>       a patch takes its version text as its name
//
// After the section: the declared type is remembered, the 5.x patch format
// applied and the silent switches of the command line honoured.
#include "definition/program_info.h"

#include "base/text_rules.h"
#include "definition/line_rules.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

constexpr std::size_t kMaxUpgradeTargets = 100;

void ApplyTypeKeyword(RunState& state, const std::string& value) {
  std::string keyword = text::UpperCase(value);
  if (keyword == "PATCH") state.InstallType = kPatch;
  if (keyword == "APPLICATION") state.InstallType = kApplication;
  if (keyword == "APPWITHUPGRADE") state.InstallType = kApplicationWithUpgradeSupport;
  if (keyword == "UPGRADEONLY") state.InstallType = kUpgradeOnly;
}

void AddUpgradeTarget(RunState& state, std::string name, std::string program) {
  CheckCapacity(state.UpgradeTargetNames.size() + 1, kMaxUpgradeTargets);
  state.UpgradeTargetNames.push_back(std::move(name));
  state.UpgradeTargetPrograms.push_back(std::move(program));
}

// UPGRADETHIS:<name>[<RUN><program>]; a program with one leading backslash
// (not two) is taken relative to the program folder and loses it.
void AddUpgradeThis(RunState& state, const std::string& value) {
  std::size_t run = text::FindIgnoringCase(value, "<RUN>");
  if (run == std::string::npos) {
    AddUpgradeTarget(state, text::TrimBlanks(value), "");
    return;
  }
  std::string program = text::TrimBlanks(value.substr(run + 5));
  if (program.starts_with('\\') && !program.starts_with("\\\\")) program.erase(0, 1);
  AddUpgradeTarget(state, text::TrimBlanks(value.substr(0, run)), program);
}

void ReadProgramInfoLine(RunState& state, const std::string& line) {
  if (auto v = SettingValue(line, "NAME:", KeyPlace::LineStart)) state.ProgramName = *v;
  if (auto v = SettingValue(line, "VERSION:", KeyPlace::LineStart)) {
    state.ProgramVersionSuffix = text::TrimBlanks(*v).empty() ? "" : " " + *v;
  }
  if (auto v = SettingValue(line, "INITIALFOLDER:")) {
    state.InitialFolder = v->starts_with('\\') ? v->substr(1) : *v;
  }
  if (auto v = SettingValue(line, "INITIALBASEPATH:")) {
    state.InitialBasePath = v->ends_with('\\') ? v->substr(0, v->size() - 1) : *v;
  }
  if (auto v = SettingValue(line, "UNINSTALLSUPPORT:")) state.UninstallSupport = RequireInteger(*v);
  if (auto v = SettingValue(line, "TYPE:")) ApplyTypeKeyword(state, *v);
  if (auto v = SettingValue(line, "PATCHINFO:")) state.PatchInfo = *v;
  if (auto v = SettingValue(line, "PATCHTHIS:")) AddUpgradeTarget(state, text::TrimBlanks(*v), "");
  if (auto v = SettingValue(line, "PATCHNOUNINSTALLLINK:")) state.PatchNoUninstallLink = FlagValue(*v);
  if (auto v = SettingValue(line, "NOINSTALL:")) state.ExcludedOsList = *v;
  if (auto v = SettingValue(line, "UPGRADETHIS:")) AddUpgradeThis(state, *v);
  if (auto v = SettingValue(line, "UPGRADELEAVEOLD:")) state.UpgradeLeaveOld = FlagValue(*v);
  if (auto v = SettingValue(line, "UPGRADELEAVEOLDREGISTRY:")) {
    state.UpgradeLeaveOldRegistry = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "UPGRADEFOLDERMODE:")) {
    std::int16_t mode = RequireInteger(*v);
    state.UpgradeFolderMode = mode >= 1 && mode <= 3 ? mode : 1;
  }
  if (auto v = SettingValue(line, "INSTALLAS64BIT:")) {
    state.InstallAs64Bit = FlagValue(*v);
    if (state.InstallAs64Bit) state.ProcessRegistryAs64Bit = true;
  }
  if (auto v = SettingValue(line, "PROCESSREGISTRYAS64BIT:")) {
    state.ProcessRegistryAs64Bit = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "PATCH5XFORMATFLAG:")) state.Patch5xFormat = FlagValue(*v);
}

void ApplySilentSwitches(RunState& state) {
  bool silentType = state.InstallType == kPatch || state.InstallType == kApplicationWithUpgradeSupport ||
                    state.InstallType == kUpgradeOnly;
  if (!silentType) return;
  if (state.switches.silent) state.SilentLevel = 1;
  if (state.switches.verySilent) state.SilentLevel = 2;
}

}  // namespace

std::string SafeProgramName(std::string_view programName) {
  constexpr std::string_view kUnsafe = " @\".<>}{[]()!#$%^&*;:,?/\\'+~`";
  std::string safe;
  for (char c : programName) {
    if (kUnsafe.find(c) == std::string_view::npos) safe += c;
  }
  return safe;
}

void ParseProgramInfo(Run& run) {
  RunState& state = run.state;
  state.UpgradeTargetNames.clear();
  state.UpgradeTargetPrograms.clear();
  ForEachSectionLine(run, Section::ProgramInfo,
                     [&](const std::string& line) { ReadProgramInfoLine(state, line); });
  state.UpgradeTargetCount = static_cast<std::int16_t>(state.UpgradeTargetNames.size());
  state.DeclaredInstallType = state.InstallType;
  if (state.Patch5xFormat && state.InstallType == kPatch) {
    state.ProgramName = text::TrimBlanks(state.ProgramVersionSuffix);
    state.ProgramVersionSuffix.clear();
  }
  ApplySilentSwitches(state);
}

}  // namespace zeb
