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

void ApplyOpenUrlOnInstall(MiscellaneousSettings& settings, const std::string& value,
                           std::uint64_t drawSeed) {
  std::size_t marker = text::FindIgnoringCase(value, "<RANDOM>");
  if (marker == std::string::npos) {
    settings.OpenUrlOnInstall = value;
    settings.OpenUrlOnInstallOdds = 0;
    return;
  }
  settings.OpenUrlOnInstall = value.substr(0, marker);
  settings.OpenUrlOnInstallOdds = RequireInteger(value.substr(marker + 8));
  if (settings.OpenUrlOnInstallOdds > 0) {
    std::minstd_rand generator(static_cast<std::uint32_t>(drawSeed));
    std::uniform_int_distribution<int> draw(1, settings.OpenUrlOnInstallOdds);
    if (draw(generator) != 1) settings.OpenUrlOnInstall.clear();
  }
}

void ReadMiscellaneousLine(MiscellaneousSettings& settings, const std::string& line,
                           std::uint64_t drawSeed) {
  if (auto v = SettingValue(line, "OPENPROGRAM:")) {
    settings.OpenProgramCommand = TakeCheckedText(*v, settings.OpenProgramChecked);
  }
  if (auto v = SettingValue(line, "OPENREADME:")) {
    settings.OpenReadmeFile = TakeCheckedText(*v, settings.OpenReadmeChecked);
  }
  if (auto v = SettingValue(line, "OPENURLINSTALL:")) ApplyOpenUrlOnInstall(settings, *v, drawSeed);
  if (auto v = SettingValue(line, "OPENURLUNINSTALL:")) settings.OpenUrlOnUninstall = *v;
  if (auto v = SettingValue(line, "SETINSTALLEDPATCH:")) settings.SetInstalledPatch = *v;
  if (auto v = SettingValue(line, "SETINSTALLEDPATCHIFEXIST:")) {
    settings.SetInstalledPatchIfExist = *v;
  }
  if (auto v = SettingValue(line, "KEEPLOGFILE:")) settings.KeepLogFile = FlagValue(*v);
  if (auto v = SettingValue(line, "SHOWSUCCESSFUL:")) settings.ShowSuccessful = FlagValue(*v);
  if (auto v = SettingValue(line, "AUTOKEEPEXTRAFILES:")) {
    settings.AutoKeepExtraFiles = RequireIntegerText(*v);
  }
  if (auto v = SettingValue(line, "REBOOT:")) settings.RebootSetting = RequireInteger(*v);
  if (auto v = SettingValue(line, "FORCESHELLUPDATE:")) settings.ForceShellUpdate = FlagValue(*v);
  if (auto v = SettingValue(line, "ARPICON:")) settings.ArpIcon = *v;
  if (auto v = SettingValue(line, "UNINSTALLSHELLREFRESH:")) {
    settings.UninstallShellRefresh = RequireInteger(*v);
  }
  if (auto v = SettingValue(line, "NOVIRTUALSTOREPROCESS:")) {
    settings.NoVirtualStoreProcess = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "NOUNATTENDED:")) {
    settings.NoUnattended = FlagValue(*v);
  }
  if (auto v = SettingValue(line, "NOSYSTEMRESTORE:")) settings.NoSystemRestore = FlagValue(*v);
  if (auto v = SettingValue(line, "INSTALLIU:")) settings.InstallUpdater = FlagValue(*v);
  ReadFileAssociationLine(settings, line);
}

}  // namespace

MiscellaneousSettings ParseMiscellaneous(const DefinitionFile& definition,
                                         MiscellaneousSettings settings, std::uint64_t drawSeed) {
  settings.OpenProgramCommand.clear();
  settings.OpenReadmeFile.clear();
  settings.InstallUpdater = true;
  settings.FileAssociations.clear();
  settings.FileAssociationCount = 0;
  ForEachSectionLine(definition, Section::Miscellaneous, [&](const std::string& line) {
    ReadMiscellaneousLine(settings, line, drawSeed);
  });
  return settings;
}

}  // namespace zeb
