// <PROGRAMINFO>: the program's name, version, kind of installation and
// uninstaller. Grammar (one setting per line, Part of the common line rules):
//
//   NAME:<text>               at the start of the line
//   VERSION:<text>            at the start of the line
//   TYPE:<keyword>            PATCH | APPLICATION | APPWITHUPGRADE | UPGRADEONLY
//   UNINSTALLSUPPORT:<integer>
//   INSTALLAS64BIT:<flag>     also switches PROCESSREGISTRYAS64BIT: on
//   PROCESSREGISTRYAS64BIT:<flag>
#include "definition/line_rules.h"
#include "definition/parse_settings.h"
#include "text/text_rules.h"

namespace zeb {
namespace {

void ApplyTypeKeyword(RunState& state, const std::string& value) {
  std::string keyword = text::UpperCase(value);
  if (keyword == "PATCH") state.InstallType = kPatch;
  if (keyword == "APPLICATION") state.InstallType = kApplication;
  if (keyword == "APPWITHUPGRADE") state.InstallType = kApplicationWithUpgradeSupport;
  if (keyword == "UPGRADEONLY") state.InstallType = kUpgradeOnly;
}

void ApplySilentSwitches(RunState& state) {
  bool silentType = state.InstallType == kPatch || state.InstallType == kApplicationWithUpgradeSupport ||
                    state.InstallType == kUpgradeOnly;
  if (!silentType) return;
  std::string arguments = text::UpperCase(state.CommandArguments);
  if (arguments.find("/SILENT") != std::string::npos) state.SilentLevel = 1;
  if (arguments.find("/VERYSILENT") != std::string::npos) state.SilentLevel = 2;
}

}  // namespace

void ResetProgramSettings(Run& run, bool) {
  RunState& state = run.state;
  state.InstallType = kApplication;
  state.UninstallSupport = 1;
  state.UninstallerFileName.clear();
}

void ParseProgramInfo(Run& run, bool) {
  RunState& state = run.state;
  ForEachSectionLine(run, Section::ProgramInfo, [&](const std::string& line) {
    if (auto v = SettingValue(line, "NAME:", KeyPlace::LineStart)) state.ProgramName = *v;
    if (auto v = SettingValue(line, "VERSION:", KeyPlace::LineStart)) {
      state.ProgramVersionSuffix = text::TrimBlanks(*v).empty() ? "" : " " + *v;
    }
    if (auto v = SettingValue(line, "UNINSTALLSUPPORT:")) state.UninstallSupport = RequireInteger(*v);
    if (auto v = SettingValue(line, "TYPE:")) ApplyTypeKeyword(state, *v);
    if (auto v = SettingValue(line, "INSTALLAS64BIT:")) {
      state.InstallAs64Bit = FlagValue(*v);
      if (state.InstallAs64Bit) state.ProcessRegistryAs64Bit = true;
    }
    if (auto v = SettingValue(line, "PROCESSREGISTRYAS64BIT:")) {
      state.ProcessRegistryAs64Bit = FlagValue(*v);
    }
  });
  state.DeclaredInstallType = state.InstallType;
  ApplySilentSwitches(state);
}

}  // namespace zeb
