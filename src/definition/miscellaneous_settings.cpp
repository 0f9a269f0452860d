// <MISCELLANEOUS> on the full pass: the finishing actions, restart and log
// behaviour, uninstaller details and file associations. AUDIOPLAY: and
// AUDIOLOOP: belong to the early pass (message_blocks.cpp). Grammar (common
// line rules):
//
//   OPENPROGRAM:<command>[<UNCHECKED>]   offered for opening at the end;
//   OPENREADME:<file>[<UNCHECKED>]       <UNCHECKED> clears the box
//   OPENURLINSTALL:<address>[<RANDOM><integer n>]
//                                        opened at the end; with n > 0 only
//                                        when a draw from 1 to n gives 1
//   OPENURLUNINSTALL:<address>           opened by the uninstaller
//   SETINSTALLEDPATCH:<comma list>       SETINSTALLEDPATCHIFEXIST:<comma list>
//   KEEPLOGFILE:<flag>                   SHOWSUCCESSFUL:<flag>
//   AUTOKEEPEXTRAFILES:<integer text>    the whole value must be a number
//   REBOOT:<integer>                     1: restart after the installation
//   FORCESHELLUPDATE:<flag>              ARPICON:<text>
//   UNINSTALLSHELLREFRESH:<integer>      NOVIRTUALSTOREPROCESS:<flag>
//   NOSYSTEMRESTORE:<flag>               INSTALLIU:<flag>
//   FILETYPEASSOCIATE:...                see file_associations.cpp
#include <random>

#include "base/text_rules.h"
#include "definition/file_associations.h"
#include "definition/line_rules.h"
#include "definition/parse_settings.h"

namespace zeb {
namespace {

// "<text>[<UNCHECKED>]": the trimmed text and whether the box stays ticked.
std::string TakeCheckedText(const std::string& value, bool& checked) {
  std::size_t marker = text::FindIgnoringCase(value, "<UNCHECKED>");
  if (marker == std::string::npos) return text::TrimBlanks(value);
  checked = false;
  return text::TrimBlanks(value.substr(0, marker));
}

void ApplyOpenUrlOnInstall(Run& run, const std::string& value) {
  RunState& state = run.state;
  std::size_t marker = text::FindIgnoringCase(value, "<RANDOM>");
  if (marker == std::string::npos) {
    state.OpenUrlOnInstall = value;
    state.OpenUrlOnInstallOdds = 0;
    return;
  }
  state.OpenUrlOnInstall = value.substr(0, marker);
  state.OpenUrlOnInstallOdds = RequireInteger(value.substr(marker + 8));
  if (state.OpenUrlOnInstallOdds > 0) {
    std::minstd_rand generator(static_cast<std::uint32_t>(run.machine.clock().TickCount()));
    std::uniform_int_distribution<int> draw(1, state.OpenUrlOnInstallOdds);
    if (draw(generator) != 1) state.OpenUrlOnInstall.clear();
  }
}

void ReadMiscellaneousLine(Run& run, const std::string& line) {
  RunState& state = run.state;
  if (auto v = SettingValue(line, "OPENPROGRAM:")) {
    state.OpenProgramCommand = TakeCheckedText(*v, state.OpenProgramChecked);
  }
  if (auto v = SettingValue(line, "OPENREADME:")) {
    state.OpenReadmeFile = TakeCheckedText(*v, state.OpenReadmeChecked);
  }
  if (auto v = SettingValue(line, "OPENURLINSTALL:")) ApplyOpenUrlOnInstall(run, *v);
  if (auto v = SettingValue(line, "OPENURLUNINSTALL:")) state.OpenUrlOnUninstall = *v;
  if (auto v = SettingValue(line, "SETINSTALLEDPATCH:")) state.SetInstalledPatch = *v;
  if (auto v = SettingValue(line, "SETINSTALLEDPATCHIFEXIST:")) state.SetInstalledPatchIfExist = *v;
  if (auto v = SettingValue(line, "KEEPLOGFILE:")) state.KeepLogFile = FlagValue(*v);
  if (auto v = SettingValue(line, "SHOWSUCCESSFUL:")) state.ShowSuccessful = FlagValue(*v);
  if (auto v = SettingValue(line, "AUTOKEEPEXTRAFILES:")) {
    state.AutoKeepExtraFiles = RequireIntegerText(*v);
  }
  if (auto v = SettingValue(line, "REBOOT:")) state.RebootSetting = RequireInteger(*v);
  if (auto v = SettingValue(line, "FORCESHELLUPDATE:")) state.ForceShellUpdate = FlagValue(*v);
  if (auto v = SettingValue(line, "ARPICON:")) state.ArpIcon = *v;
  if (auto v = SettingValue(line, "UNINSTALLSHELLREFRESH:")) {
    state.UninstallShellRefresh = RequireInteger(*v);
  }
  if (auto v = SettingValue(line, "NOVIRTUALSTOREPROCESS:")) state.NoVirtualStoreProcess = FlagValue(*v);
  if (auto v = SettingValue(line, "NOSYSTEMRESTORE:")) state.NoSystemRestore = FlagValue(*v);
  if (auto v = SettingValue(line, "INSTALLIU:")) state.InstallUpdater = FlagValue(*v);
  ReadFileAssociationLine(state, line);
}

}  // namespace

void ParseMiscellaneous(Run& run) {
  RunState& state = run.state;
  state.OpenProgramCommand.clear();
  state.OpenReadmeFile.clear();
  state.InstallUpdater = true;
  state.FileAssociations.clear();
  state.FileAssociationCount = 0;
  ForEachSectionLine(run, Section::Miscellaneous,
                     [&](const std::string& line) { ReadMiscellaneousLine(run, line); });
}

}  // namespace zeb
