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
//   NOINSTALL:<OS list>            read with <PREREQUISITES> (prerequisite_settings.cpp)
//   UPGRADELEAVEOLD:<flag>
//   UPGRADELEAVEOLDREGISTRY:<flag>
//   UPGRADEFOLDERMODE:<integer>    1, 2 or 3; anything else is 1
//   INSTALLAS64BIT:<flag>          also switches PROCESSREGISTRYAS64BIT: on
//   PROCESSREGISTRYAS64BIT:<flag>
//   PATCH5XFORMATFLAG:<flag>       a patch takes its version text as its name
//
// After the section: the 5.x patch format is applied.
#include "definition/program_info.h"

#include "base/text_rules.h"
#include "definition/line_rules.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

constexpr std::size_t kMaxUpgradeTargets = 100;

void ApplyTypeKeyword(ProgramSettings& settings, const std::string& value) {
  std::string keyword = text::UpperCase(value);
  if (keyword == "PATCH") settings.DeclaredInstallType = kPatch;
  if (keyword == "APPLICATION") settings.DeclaredInstallType = kApplication;
  if (keyword == "APPWITHUPGRADE") settings.DeclaredInstallType = kApplicationWithUpgradeSupport;
  if (keyword == "UPGRADEONLY") settings.DeclaredInstallType = kUpgradeOnly;
}

void AddUpgradeTarget(ProgramSettings& settings, std::string name, std::string program) {
  CheckCapacity(settings.UpgradeTargetNames.size() + 1, kMaxUpgradeTargets);
  settings.UpgradeTargetNames.push_back(std::move(name));
  settings.UpgradeTargetPrograms.push_back(std::move(program));
}

// UPGRADETHIS:<name>[<RUN><program>]; a program with one leading backslash
// (not two) is taken relative to the program folder and loses it.
void AddUpgradeThis(ProgramSettings& settings, const std::string& value) {
  std::size_t run = text::FindIgnoringCase(value, "<RUN>");
  if (run == std::string::npos) {
    AddUpgradeTarget(settings, text::TrimBlanks(value), "");
    return;
  }
  std::string program = text::TrimBlanks(value.substr(run + 5));
  if (program.starts_with('\\') && !program.starts_with("\\\\")) program.erase(0, 1);
  AddUpgradeTarget(settings, text::TrimBlanks(value.substr(0, run)), program);
}

void ReadProgramInfoLine(ProgramSettings& settings, const std::string& line) {
  if (auto v = SettingValue(line, "NAME:", KeyPlace::LineStart)) settings.ProgramName = *v;
  if (auto v = SettingValue(line, "VERSION:", KeyPlace::LineStart)) {
    settings.ProgramVersionSuffix = text::TrimBlanks(*v).empty() ? "" : " " + *v;
  }
  if (auto v = SettingValue(line, "INITIALFOLDER:")) {
    settings.InitialFolder = v->starts_with('\\') ? v->substr(1) : *v;
  }
  if (auto v = SettingValue(line, "INITIALBASEPATH:")) {
    settings.InitialBasePath = v->ends_with('\\') ? v->substr(0, v->size() - 1) : *v;
  }
  if (auto v = SettingValue(line, "UNINSTALLSUPPORT:")) {
    settings.UninstallSupport = RequireInteger(*v);
  }
  if (auto v = SettingValue(line, "TYPE:")) ApplyTypeKeyword(settings, *v);
  if (auto v = SettingValue(line, "PATCHINFO:")) settings.PatchInfo = *v;
  if (auto v = SettingValue(line, "PATCHTHIS:")) {
    AddUpgradeTarget(settings, text::TrimBlanks(*v), "");
  }
  if (auto v = SettingValue(line, "PATCHNOUNINSTALLLINK:")) {
    settings.PatchNoUninstallLink = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "UPGRADETHIS:")) AddUpgradeThis(settings, *v);
  if (auto v = SettingValue(line, "UPGRADELEAVEOLD:")) settings.UpgradeLeaveOld = FlagValue(*v);
  if (auto v = SettingValue(line, "UPGRADELEAVEOLDREGISTRY:")) {
    settings.UpgradeLeaveOldRegistry = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "UPGRADEFOLDERMODE:")) {
    std::int16_t mode = RequireInteger(*v);
    settings.UpgradeFolderMode = mode >= 1 && mode <= 3 ? mode : 1;
  }
  if (auto v = SettingValue(line, "INSTALLAS64BIT:")) {
    settings.InstallAs64Bit = FlagValue(*v);
    if (settings.InstallAs64Bit) settings.ProcessRegistryAs64Bit = true;
  }
  if (auto v = SettingValue(line, "PROCESSREGISTRYAS64BIT:")) {
    settings.ProcessRegistryAs64Bit = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "PATCH5XFORMATFLAG:")) settings.Patch5xFormat = FlagValue(*v);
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

ProgramSettings ParseProgramInfo(const DefinitionFile& definition, ProgramSettings settings) {
  settings.DeclaredInstallType = kApplication;
  settings.UpgradeTargetNames.clear();
  settings.UpgradeTargetPrograms.clear();
  ForEachSectionLine(definition, Section::ProgramInfo,
                     [&](const std::string& line) { ReadProgramInfoLine(settings, line); });
  settings.UpgradeTargetCount = static_cast<std::int16_t>(settings.UpgradeTargetNames.size());
  if (settings.Patch5xFormat && settings.DeclaredInstallType == kPatch) {
    settings.ProgramName = text::TrimBlanks(settings.ProgramVersionSuffix);
    settings.ProgramVersionSuffix.clear();
  }
  return settings;
}

}  // namespace zeb
